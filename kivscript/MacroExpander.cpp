#include "kivscript/MacroExpander.h"

#include "kivscript/CodeState.h"
#include "kivscript/TextView.h"

#include <algorithm>

namespace CKivScript {
namespace {

/// Takes a run of identifier characters, or a run of other characters, off the front of `text`.
std::string_view takeRun(std::string_view& text) {
    const bool letters = isletter(text.front());
    const auto end = std::find_if(text.begin(), text.end(), [=](char c) { return isletter(c) != letters; });
    const std::string_view run = text.substr(0, static_cast<std::size_t>(end - text.begin()));
    text.remove_prefix(run.size());
    return run;
}

bool isName(std::string_view run) {
    return isletter(run.front()) && !(run.front() >= '0' && run.front() <= '9');
}

/// Calls `visit` with each character of an argument list that stands in code, with its index and the depth of the
/// parentheses around it; a parenthesis or comma in a literal ("a)b", ')') counts for nothing.
template <class Visit>
void walkList(std::string_view list, Visit visit) {
    CodeState code(CodeState::Dialect::C);
    int depth = 0;
    for (std::size_t index = 0; index < list.size(); ++index) {
        if (!code.Take(list[index]))
            continue;
        depth -= list[index] == ')';
        if (!visit(index, depth))
            return;
        depth += list[index] == '(';
    }
}

/// The position of the ')' that closes the argument list which `list` begins after its '(', or npos.
std::size_t closingParenthesis(std::string_view list) {
    std::size_t close = std::string_view::npos;
    walkList(list, [&](std::size_t index, int depth) {
        if (depth < 0)
            close = index;
        return depth >= 0;
    });
    return close;
}

/// Cuts a list at the commas that stand in code outside parentheses.
std::vector<std::string_view> splitList(std::string_view list) {
    std::vector<std::string_view> items;
    std::size_t start = 0;
    walkList(list, [&](std::size_t index, int depth) {
        if (depth == 0 && list[index] == ',') {
            items.push_back(trimmed(list.substr(start, index - start)));
            start = index + 1;
        }
        return true;
    });
    items.push_back(trimmed(list.substr(start)));
    return items;
}

} // namespace

std::string MacroExpander::Expand(std::string_view text, const Bindings& bindings, std::vector<Call>* calls) {
    ++m_nesting;
    std::string expanded;
    const std::size_t size = text.size();
    while (!text.empty()) {
        const std::size_t written = size - text.size();
        const std::size_t at = expanded.size();
        const std::string_view word = takeRun(text);
        expanded += ExpandWord(word, text, bindings);
        // A word that no macro took, or whose macro gives it back, is no call.
        const std::size_t writtenEnd = size - text.size();
        if (calls && (writtenEnd - written != word.size() || std::string_view(expanded).substr(at) != word))
            calls->push_back({written, writtenEnd, at, expanded.size()});
    }
    --m_nesting;
    return expanded;
}

std::string MacroExpander::ExpandWord(std::string_view word, std::string_view& rest, const Bindings& bindings) {
    // Only a name can be a parameter or a macro.
    if (!isName(word))
        return std::string(word);
    for (const Binding& binding : bindings) {
        if (binding.parameter == word)
            return Spend(binding.argument.size()) ? binding.argument : std::string(word);
    }

    const C_Define* macro = FindExpandable(word);
    if (!macro || !Spend(macro->m_cs_substitute.GetLength() + macro->m_cs_args.GetLength() + 1))
        return std::string(word);

    Bindings arguments;
    if (!macro->m_cs_args.IsEmpty()) {
        const std::size_t open = rest.find_first_not_of(WhiteSpace);
        if (open == std::string_view::npos || rest[open] != '(')
            return std::string(word);
        const std::string_view list = rest.substr(open + 1);
        const std::size_t length = closingParenthesis(list);
        if (length == std::string_view::npos)
            return std::string(word);
        arguments = BindArguments(*macro, splitList(list.substr(0, length)), bindings);
        rest = list.substr(length + 1);
    }

    m_beingExpanded.push_back(macro);
    std::string body = Expand(viewOf(macro->m_cs_substitute), arguments);
    m_beingExpanded.pop_back();
    return body;
}

MacroExpander::Bindings MacroExpander::BindArguments(const C_Define& macro,
                                                     const std::vector<std::string_view>& arguments,
                                                     const Bindings& outer) {
    Bindings bindings;
    for (const std::string_view parameter : splitList(viewOf(macro.m_cs_args))) {
        const std::size_t index = bindings.size();
        bindings.push_back({parameter, index < arguments.size() ? Expand(arguments[index], outer) : ""});
    }
    return bindings;
}

const C_Define* MacroExpander::FindExpandable(std::string_view name) const {
    if (m_nesting > MaxNesting)
        return nullptr;
    const C_Define* macro = m_lookup(name);
    if (!macro)
        return nullptr;
    const bool open = std::find(m_beingExpanded.begin(), m_beingExpanded.end(), macro) != m_beingExpanded.end();
    return open ? nullptr : macro;
}

bool MacroExpander::Spend(std::size_t bytes) {
    const bool affordable = bytes <= m_budget;
    m_budget = affordable ? m_budget - bytes : 0;
    return affordable;
}

} // namespace CKivScript
