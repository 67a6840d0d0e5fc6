#pragma once

#include "kivscript/Script_C.h"

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The library's own: neither installed nor exported.
#pragma GCC visibility push(hidden)

namespace CKivScript {

/// Expands the macros of one line for `Script_C`. Time, depth and growth are bounded whatever the macros are: a name
/// that would pass a bound, or that stands inside its own expansion, is left as it is.
class MacroExpander {
public:
    /// Gives the macro of a name, or null.
    using Lookup = std::function<const C_Define*(std::string_view name)>;

    /// Where one call that a line makes stands: its bytes in the line, and those of its expansion.
    struct Call {
        std::size_t written;
        std::size_t writtenEnd;
        std::size_t expanded;
        std::size_t expandedEnd;
    };

    explicit MacroExpander(Lookup lookup) : m_lookup(std::move(lookup)) {}

    std::string Expand(std::string_view line) { return Expand(line, {}); }
    /// Also gives the calls that the line itself makes, in their order; not those inside their expansions.
    std::string Expand(std::string_view line, std::vector<Call>& calls) { return Expand(line, {}, &calls); }

private:
    static constexpr std::size_t MaxMacroText = 16 * 1024;
    static constexpr unsigned MaxNesting = 128;

    /// A parameter and the expanded argument that it stands for.
    struct Binding {
        std::string_view parameter;
        std::string argument;
    };
    using Bindings = std::vector<Binding>;

    std::string Expand(std::string_view text, const Bindings& bindings, std::vector<Call>* calls = nullptr);
    /// What a word stands for. A call's argument list is taken off `rest`.
    std::string ExpandWord(std::string_view word, std::string_view& rest, const Bindings& bindings);
    Bindings BindArguments(const C_Define& macro, const std::vector<std::string_view>& arguments,
                           const Bindings& outer);
    const C_Define* FindExpandable(std::string_view name) const;
    bool Spend(std::size_t bytes);

    Lookup m_lookup;
    std::vector<const C_Define*> m_beingExpanded;
    std::size_t m_budget = MaxMacroText;
    unsigned m_nesting = 0;
};

} // namespace CKivScript

#pragma GCC visibility pop
