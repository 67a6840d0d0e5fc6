#pragma once

#include "kivscript/CKivScript.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

using Texts = std::vector<std::string>;

/// A stream over bytes of its own.
class TextStream : public CKiv::Stream {
public:
    explicit TextStream(std::string text) : bytes(std::move(text)) { AttachMemory(bytes.data(), bytes.size()); }

    std::string bytes;
};

/// A reader together with the text that it reads. Further arguments go to the reader.
template <class Reader>
class Reading : private std::unique_ptr<TextStream>, public Reader {
public:
    template <class... Arguments>
    explicit Reading(std::string text, const Arguments&... arguments)
        : unique_ptr(std::make_unique<TextStream>(std::move(text))), Reader(*get(), arguments...) {}

    /// The text, with whatever the reader has written over it.
    const std::string& bytes() const { return get()->bytes; }
};

/// For exact comparisons; a STRING equals every literal that it begins.
inline std::string str(const CKiv::STRING& text) {
    return text;
}

/// The remaining words, with each delimiter that is not white space as a word of its own.
inline Texts words(CKivScript::Phrase& phrase) {
    Texts found;
    for (CKiv::STRING word; phrase.ReadScriptWord(word);) {
        if (word.IsEmpty()) {
            word += phrase.m_c_stopCharacter;
            phrase.SkipDeliminator(phrase.m_c_stopCharacter);
            phrase.SkipWhiteSpace();
        }
        found.push_back(word);
    }
    return found;
}

/// What an action prints to standard output.
template <class Action>
std::string printed(Action action) {
    testing::internal::CaptureStdout();
    action();
    return testing::internal::GetCapturedStdout();
}
