#pragma once

#include "kivscript/CKivScript.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

using Texts = std::vector<std::string>;

/// Text that can be read once, front to back, as from a pipe.
struct OneWay {
    std::string text;
};

/// Gives its bytes as a pipe does: a few at a time, and never again. It tells how many it has given, but can't go
/// back, and a duplicate reads on from the same place.
class OneWaySource : public CKiv::StreamSource {
public:
    explicit OneWaySource(std::string text) : m_pipe(std::make_shared<Pipe>(Pipe{std::move(text), 0})) {}

    OneWaySource* Dup() override { return new OneWaySource(*this); }
    bool Read(void* buffer, unsigned count, unsigned* done) override {
        const std::size_t given = std::min<std::size_t>({count, PieceSize, m_pipe->bytes.size() - m_pipe->given});
        std::memcpy(buffer, m_pipe->bytes.data() + m_pipe->given, given);
        m_pipe->given += given;
        if (done)
            *done = static_cast<unsigned>(given);
        return given > 0;
    }
    bool Write(const void*, unsigned, unsigned* done) override {
        if (done)
            *done = 0;
        return false;
    }
    bool Seek(const long long&, const unsigned long&, unsigned long long* newPosition) override {
        if (newPosition)
            *newPosition = ~0ull;
        return false;
    }
    long long Tell() override { return static_cast<long long>(m_pipe->given); }

private:
    /// Odd, so that wide characters come cut in two.
    static constexpr std::size_t PieceSize = 1001;

    struct Pipe {
        std::string bytes;
        std::size_t given;
    };
    std::shared_ptr<Pipe> m_pipe;
};

/// A stream over bytes of its own, or over a one-way source.
class TextStream : public CKiv::Stream {
public:
    explicit TextStream(std::string text) : bytes(std::move(text)) { AttachMemory(bytes.data(), bytes.size()); }
    explicit TextStream(OneWay text) {
        m_pSource = std::make_unique<OneWaySource>(std::move(text.text));
        OnAttach();
    }

    std::string bytes;
};

/// A reader together with the text that it reads. Further arguments go to the reader.
template <class Reader>
class Reading : private std::unique_ptr<TextStream>, public Reader {
public:
    template <class Text, class... Arguments>
    explicit Reading(Text text, const Arguments&... arguments)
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
