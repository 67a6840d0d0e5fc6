// How the C reader tells macro calls alone from the head of a declaration.

#include "kivscript/MacroCallRun.h"

#include "kivscript/TextView.h"

#include <utility>

namespace CKivScript {
namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool startsName(char c) {
    return isletter(c) && !(c >= '0' && c <= '9');
}

// Only ASCII a to z count, so "__BEGIN_DECLS" and "X_1" have none.
bool hasSmallLetters(std::string_view name) {
    return name.find_first_of("abcdefghijklmnopqrstuvwxyz") != std::string_view::npos;
}

} // namespace

// The template arguments are cut off because a specialization such as "Foo<int>" still writes its
// constructor as "Foo", and `m_name` never holds a '<'.
MacroCallRun::MacroCallRun(std::string_view className, Expansion expansion)
    : m_className(className.substr(0, className.find('<'))), m_expansion(std::move(expansion)) {}

void MacroCallRun::Take(std::string_view text) {
    for (const char c : text) {
        // A refusal is final: no state leads out of `Nothing`, so the rest of the text can be
        // skipped.
        if (m_expecting == Expecting::Nothing)
            return;
        // Asked before and after the character is taken, so that a quote at either end of a
        // literal counts as part of it.
        const bool inLiteral = m_code.InLiteral();
        const bool code = m_code.Take(c);
        const bool literal = !code && (inLiteral || m_code.InLiteral());
        // A '/' is code only when the next character opens no comment with it.
        if (std::exchange(m_slash, false) && (code || literal))
            TakeCode('/');
        // Inside a list a '/' or a literal cannot change the verdict, so neither is held back or
        // refused there.
        const bool listed = m_expecting == Expecting::Arguments || m_expecting == Expecting::Head;
        if (code && c == '/' && !listed)
            m_slash = true;
        else if (code)
            TakeCode(c);
        else if (literal && !listed)
            Refuse();
        else if (!literal)
            TakeCode(' ');
    }
}

void MacroCallRun::EndLine() {
    if (std::exchange(m_slash, false))
        TakeCode('/');
    // Must come before the flags are cleared, since `EndName` sets `m_nameOnLine`. Thus in
    // "__BEGIN_DECLS\nFOO(x)" the first name does not make FOO look like a function after its
    // type.
    if (m_expecting == Expecting::NameEnd)
        EndName();
    m_code.EndLine(false);
    m_nameOnLine = false;
    m_nameAloneOnLine = false;
}

void MacroCallRun::StartLine(const CodeState& code) {
    m_code = code;
}

bool MacroCallRun::OnlyMacroCalls() const {
    if (m_slash)
        return false;
    switch (m_expecting) {
    case Expecting::Item:
        return m_calls > 0;
    case Expecting::NameEnd:
        // The name has not gone through `EndName` yet, so its two special cases are tested here as
        // well.
        if (m_name == "template" || m_name == m_className)
            return false;
        [[fallthrough]];
    case Expecting::AfterName:
        // Judged without settling, because the next line may still bring the name's argument list.
        switch (JudgeNameAlone()) {
        case Alone::Call:
            return true;
        case Alone::Empty:
            return m_calls > 0;
        case Alone::Declaration:
            return false;
        }
        return false;
    default:
        return false;
    }
}

void MacroCallRun::TakeCode(char c) {
    switch (m_expecting) {
    case Expecting::Item:
        if (startsName(c))
            StartName(c);
        else if (!isBlank(c))
            Refuse();
        break;
    case Expecting::NameEnd:
        if (isletter(c)) {
            m_name += c;
            // `OnlyMacroCalls` may have judged the shorter name already.
            m_alone.reset();
            break;
        }
        EndName();
        // The character that ends the name is itself input, perhaps the '(' of a call. The state
        // has left `NameEnd`, so this recurses once.
        TakeCode(c);
        break;
    case Expecting::AfterName:
        TakeAfterName(c);
        break;
    case Expecting::Arguments:
        // The count starts at 1 for the opening '(': "((a), b)" runs 1, 2, 1, 0 and is one call.
        if (c == '(')
            ++m_parentheses;
        else if (c == ')' && --m_parentheses == 0) {
            ++m_calls;
            m_expecting = Expecting::Item;
        }
        break;
    case Expecting::HeadOpening:
        if (c == '<') {
            m_expecting = Expecting::Head;
            m_head = AngleList();
            m_head.Take(c);
        } else if (!isBlank(c)) {
            Refuse();
        }
        break;
    case Expecting::Head:
        if (m_head.Take(c))
            m_expecting = Expecting::Item;
        break;
    case Expecting::Nothing:
        break;
    }
}

void MacroCallRun::StartName(char c) {
    m_name.assign(1, c);
    m_alone.reset();
    m_afterNameAlone = m_nameAloneOnLine;
    m_expecting = Expecting::NameEnd;
}

void MacroCallRun::EndName() {
    if (m_name == "template") {
        m_expecting = Expecting::HeadOpening;
    } else if (m_name == m_className) {
        Refuse();
    } else {
        m_expecting = Expecting::AfterName;
        m_nameOnLine = true;
    }
}

void MacroCallRun::TakeAfterName(char c) {
    if (isBlank(c))
        return;
    if (c == '(') {
        // In "UINT GET_X()", settling UINT set `m_nameAloneOnLine`, which `StartName` copied for
        // GET_X, so this '(' refuses.
        if (m_afterNameAlone) {
            Refuse();
            return;
        }
        m_expecting = Expecting::Arguments;
        m_parentheses = 1;
        return;
    }
    SettleNameAlone();
    // The character belongs to what follows the name: it starts the next one or refuses the text.
    if (m_expecting == Expecting::Item)
        TakeCode(c);
}

void MacroCallRun::SettleNameAlone() {
    switch (JudgeNameAlone()) {
    case Alone::Declaration:
        Refuse();
        return;
    case Alone::Call:
        ++m_calls;
        m_nameAloneOnLine |= m_nameOnLine;
        break;
    case Alone::Empty:
        break;
    }
    m_expecting = Expecting::Item;
}

MacroCallRun::Alone MacroCallRun::JudgeNameAlone() const {
    if (m_alone)
        return *m_alone;
    const std::optional<std::string> expansion = m_expansion ? m_expansion(m_name) : std::nullopt;
    if (!expansion) {
        m_alone = hasSmallLetters(m_name) ? Alone::Declaration : Alone::Call;
    } else if (trimmed(*expansion).empty()) {
        m_alone = Alone::Empty;
    } else {
        // The expansion is judged by a run without a lookup, so names left in it are judged by
        // their letters alone and the nesting stops at one level. "int" gives `Declaration`,
        // "FOO(a)" gives `Call`.
        MacroCallRun inner(m_className, nullptr);
        inner.Take(*expansion);
        m_alone = inner.OnlyMacroCalls() ? Alone::Call : Alone::Declaration;
    }
    return *m_alone;
}

} // namespace CKivScript
