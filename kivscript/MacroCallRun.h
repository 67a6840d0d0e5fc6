#pragma once

#include "kivscript/CodeState.h"
#include "kivscript/TextView.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// The library's own: neither installed nor exported.
#pragma GCC visibility push(hidden)

namespace CKivScript {

/// Tells whether a declaration's text, as the source writes it, is so far nothing but macro calls: text such as
/// "DECLARE(x)", "__BEGIN_DECLS" or "FOO(a)\nBAR(b)", which stands for declarations of its own, so that a directive
/// after it ends it. It takes the text piece by piece as the reader meets it and keeps its verdict, so asking
/// costs nothing. Where in doubt it says no, and the text goes on.
///
/// A call is a name with an argument list, or a name alone without small letters; template heads may stand beside the
/// calls. Comments count as blanks, and literals may stand only in an argument list. It says no
/// - to a name alone with small letters ("iterator", "inline"), and to the class's own name (its constructor);
/// - to a name alone followed on its line by a name with an argument list, a type and a function: "UINT GET_X()";
/// - to a macro without parameters that the reader knows, unless its expansion is itself calls or nothing: "RET" where
///   RET stands for int;
/// - to an argument list or a template head that is still open, and to anything else.
class MacroCallRun {
public:
    /// The expansion of a macro without parameters that the reader knows, or nothing for any other name.
    using Expansion = std::function<std::optional<std::string>(std::string_view name)>;

    MacroCallRun(std::string_view className, Expansion expansion);

    /// Takes the next piece of a line.
    void Take(std::string_view text);
    void EndLine();
    /// A further line, which begins in `code`: the reader may have dropped the rest of a comment from its start.
    void StartLine(const CodeState& code);
    bool OnlyMacroCalls() const;

private:
    enum class Expecting { Item, NameEnd, AfterName, Arguments, HeadOpening, Head, Nothing };
    /// What a name alone turns out to be.
    enum class Alone { Call, Empty, Declaration };

    void TakeCode(char c);
    void StartName(char c);
    void EndName();
    void TakeAfterName(char c);
    /// The name before the cursor stands alone.
    void SettleNameAlone();
    Alone JudgeNameAlone() const;
    void Refuse() { m_expecting = Expecting::Nothing; }

    std::string m_className;
    Expansion m_expansion;
    CodeState m_code{CodeState::Dialect::C};
    Expecting m_expecting = Expecting::Item;
    unsigned m_calls = 0;
    /// A '/' in code that may open a comment.
    bool m_slash = false;
    std::string m_name;
    /// The name under judgement began after a name alone on its line, and it stands on the current line; a call that
    /// was a name alone stands on the current line.
    bool m_afterNameAlone = false;
    bool m_nameOnLine = false;
    bool m_nameAloneOnLine = false;
    mutable std::optional<Alone> m_alone;
    unsigned m_parentheses = 0;
    AngleList m_head;
};

/// A declaration's text as the source writes it, before its macros are expanded: its judge, and how much of the
/// current line the judge has been given.
struct WrittenText {
    MacroCallRun calls;
    std::size_t fed;
};

} // namespace CKivScript

#pragma GCC visibility pop
