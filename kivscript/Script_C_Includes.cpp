// Finding, entering and leaving the preprocessor's include files.

#include "kivscript/Script_C.h"

#include "kivcore/CKiv_StreamSource.h"
#include "kivscript/CodeState.h"
#include "kivscript/TextView.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>

using CKiv::Filename;
using CKiv::STRING;

namespace CKivScript {
namespace {

constexpr char const* SystemIncludes = "/usr/include";
constexpr unsigned MaxSavedSources = 100;
constexpr int ExitIncludesTooDeep = -3;

/// Whether `matches` holds for an entry of a list separated by ';'.
template <class Predicate>
bool anyEntry(Phrase& list, Predicate matches) {
    list.Reset();
    for (STRING entry; list.ReadScriptWord(entry, ';'); skipMark(list, ';')) {
        if (!entry.IsEmpty() && matches(entry))
            return true;
    }
    return false;
}

/// A device or a pipe is no include file: reading one might never end.
bool isPlainFile(const Filename& name) {
    std::string path = name;
    std::replace(path.begin(), path.end(), '\\', '/');
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

bool isAbsolute(const STRING& name) {
    return name.GetAt(0) == '/' || name.GetAt(0) == '\\';
}

bool isEnclosed(const STRING& text, char open, char close) {
    return text.GetLength() >= 2 && text.GetAt(0) == open && text.Right() == close;
}

} // namespace

ParseIncludes::ParseIncludes() : m_phrase_includePath(STRING(SystemIncludes)) {}

ParseIncludes::ParseIncludes(const STRING& paths, const STRING& ignore)
    : m_phrase_includePath(STRING(SystemIncludes) + ";" + paths), m_phSkipIncludes(ignore) {}

int ParseIncludes::LocateFile(const Filename& name, Filename& found, const Filename& workingFolder) {
    if (anyEntry(m_phSkipIncludes, [&](const STRING& ignored) { return ignored == name; }))
        return -1;

    const auto holdsFile = [&](const STRING& folder) {
        Filename candidate(name);
        if (!folder.IsEmpty())
            candidate.PrependPath(folder);
        if (!isPlainFile(candidate) || !candidate.FileExists())
            return false;
        found = candidate;
        return true;
    };
    if (isAbsolute(name))
        return holdsFile(STRING()) ? 1 : 0;
    return holdsFile(workingFolder) || anyEntry(m_phrase_includePath, holdsFile) ? 1 : 0;
}

void Script_C::DetectWorkingFolder() {
    if (Filename name; GetFilename(name))
        m_cs_workingFolder = name.GetPath();
}

bool Script_C::ScanIncludefile() {
    STRING text = ReadDirectiveText();
    if (!isEnclosed(text, '"', '"') && !isEnclosed(text, '<', '>')) {
        Report(SYNTAX_ERROR, "Garbled Include Statement " + text + "!");
        return false;
    }
    text.Trim(1, 1);
    return PushSource(Filename(text));
}

bool Script_C::PushSource(const Filename& name) {
    if (m_includedFiles.Find(name) >= 0)
        return true;
    m_includedFiles.Add(&name);

    Filename found;
    const int located = m_parseIncludes.LocateFile(name, found, Filename(m_cs_workingFolder));
    if (located < 0)
        return true;
    if (located == 0) {
        Report(SYNTAX_ERROR, "Include File " + name + " not Located!");
        return false;
    }

    auto source = std::make_unique<CKiv::StreamSource_File>(found, true, false);
    if (!source->Open()) {
        Report(SYNTAX_ERROR, "Missing Include: " + found + "!");
        return false;
    }
    PushSource(source.release());
    m_cs_workingFolder = found.GetPath();
    return true;
}

void Script_C::PushSource(CKiv::StreamSource* source) {
    if (m_sourceStack.GetCount() > MaxSavedSources) {
        Report(SYNTAX_ERROR, "#include depth too great!");
        std::exit(ExitIncludesTooDeep);
    }
    if (!source)
        return;

    // A source that can't seek stays ahead of the reading: what it gave and was not yet read waits for its return.
    ClearBuffer();
    UnreadText unread = TakeUnread();
    if (m_pSource)
        m_pSource->Sleep();
    CKiv::StreamSource* outer = m_pSource.release();
    m_sourceStack.Add(&outer);
    m_lineCountStack.Add(&m_u_lineCount);
    m_settingsStack.push_back({GetBytesPerCharacter(), m_cs_workingFolder, CodeAtLineEnd(), std::move(unread)});

    m_pSource.reset(source);
    m_u_lineCount = 0;
    m_b_cacheComments = false;
    SetBytesPerCharacter(1);
    DetectBytesPerCharacter();
    newposition();
}

bool Script_C::PopSource() {
    if (!WithinInclude())
        return false;
    RestoreOuterSource();
    DetectWorkingFolder();
    if (!WithinInclude())
        Report(SYNTAX_WARNING, "*** Popped Back to top");
    if (m_pSource)
        m_pSource->Awaken();
    m_b_cacheComments = !WithinInclude();
    return true;
}

void Script_C::RestoreOuterSource() {
    EmptyBuffer();
    m_pSource.reset(*m_sourceStack.GetLast());
    m_u_lineCount = *m_lineCountStack.GetLast();
    SetBytesPerCharacter(m_settingsStack.back().bytesPerCharacter);
    PutBack(std::move(m_settingsStack.back().unread));
    m_cs_workingFolder = m_settingsStack.back().workingFolder;
    // The outer source stood at the end of its include directive's line. A comment or quote that the include file
    // left open must not swallow the rest of it, but one that the directive's line opened goes on.
    newposition();
    ResumeCodeAtLineEnd(*m_settingsStack.back().code);
    m_sourceStack.RemoveLast();
    m_lineCountStack.RemoveLast();
    m_settingsStack.pop_back();
}

} // namespace CKivScript
