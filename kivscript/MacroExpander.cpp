#include "kivscript/MacroExpander.h"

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

/// Cuts a list at the commas that stand outside parentheses.
std::vector<std::string_view> splitList(std::string_view list) {
    std::vector<std::string_view> items;
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t index = 0; index < list.size(); ++index) {
        depth += (list[index] == '(') - (list[index] == ')');
        if (depth == 0 && list[index] == ',') {
            items.push_back(trimmed(list.substr(start, index - start)));
            start = index + 1;
        }
    }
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
        const std::size_t length = findClosing(list, '(', ')');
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
