// Gives each input to every reader of kivscript. Whatever the bytes, each must end, stay inside its buffers and leak
// nothing.

#include "kivscript/Equation.h"
#include "kivscript/Script_CPlusPlus.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

using CKiv::STRING;
using namespace CKivScript;

namespace {

void readWords(CKiv::Stream& stream) {
    Script script(stream);
    for (STRING word; script.ReadScriptWord(word);) {
        // A read can succeed and still give an empty word. The character that stopped it is then
        // stepped over, so that the loop moves on through the input.
        if (word.IsEmpty())
            script.SkipScriptCharacter();
    }
}

/// Lets the input choose the operations too, so that they meet in every order and under every setting.
void readMixed(CKiv::Stream& stream, const std::string& choices) {
    static char const* const keys[] = {"Entity", "Position", "", nullptr};
    // A and B name each other, so expanding either one ends only if the reader stops the cycle
    // itself. E is defined with nothing after its equals sign.
    Script_C script(stream, "", "", "A=B;B=A x;E=");
    STRING text;
    CKiv::Value value;
    CKiv::Size2dU pair;
    CKiv::Position3d position;
    char c = '\0';
    int key = 0;

    for (const unsigned char choice : choices) {
        // One byte gives both the operation, by its remainder, and the setting, by its top bit. So
        // 12 and 150 both reach case 12, the first with `on` false, the second with it true.
        const bool on = choice & 0x80;
        switch (choice % 23) {
            // clang-format off
        case 0: script.ReadScriptWord(text); break;
        case 1: script.ReadScriptLetters(text); break;
        case 2: script.ReadScript_Character(c); break;
        case 3: script.ReadScriptLine(text); break;
        case 4: script.ReadScriptLine_skipcomments(text); break;
        case 5: script.SkipScriptLine(); break;
        case 6: script.ReadScriptString(text); break;
        case 7: script.ReadScriptPhrase(text); break;
        case 8: script.ReadScript_Number(value); break;
        case 9: script.ReadScript_ArgumentList_2dPair(pair); break;
        case 10: script.ReadScript_ArgumentList_3dTriplet(position); break;
        case 11: script.MatchScriptKey(keys, key, 1); break;
        case 12: script.SetSkipComments(on); break;
        case 13: script.SetSkipWhitespace(on); break;
        case 14: script.SetSkipLinefeeds(on); break;
        case 15: script.GetCommentCache(text); break;
        case 16: script.RemoveEnclosedComments(text); break;
        case 17: script.ReadNext(text); break;
        case 18: script.ReadBetweenBrackets(text); break;
        case 19: script.ReadSourceLine(text, c); break;
        // The directive is processed only once the look ahead has succeeded and found a '#'; `c`
        // may hold an older character if it failed.
        case 20: script.ReadAheadScript_Character_NoDefines(c) && c == '#' && script.ProcessDirective(); break;
        // Nothing pairs the two, so a pop can come before anything was buffered.
        case 21: on ? script.PopSource() : script.BufferScript(); break;
        // Only remainder 22 gets here.
        default: script.ClearBuffer(); break;
            // clang-format on
        }
    }
}

void readXml(CKiv::Stream& stream) {
    Script_XML xml(stream);
    CKiv::StringMap2d pairs;
    // The result is not looked at: the pairs are read from wherever this call stops, even if the
    // tag never ended.
    xml.ReadToTagEnd("a");
    xml.ReadTagPairs(pairs);
}

void readDeclarations(CKiv::Stream& stream) {
    Script_CPlusPlus reader(stream, "", "ignored.h", "ON;OFF=0");
    reader.LoadSources_Local();

    STRING list;
    unsigned long cursor = 0;
    while (const CPlusPlus_ClassDefinition* cls = reader.GetClasses()->GetNext(cursor)) {
        // Null for a class without functions. Of the others, only the last function has its
        // argument lists written out.
        if (const CPlusPlus_FunctionDefinition* function = cls->m_Functions.GetLast()) {
            function->MakeArgumentList(list, true);
            function->MakeArgumentList_Sharp(list, true);
        }
    }
}

/// Reads the text from the position it is given, as a real callback would.
class Lengths : public CEquat_User {
public:
    // A position beyond the text makes strlen read outside it, which a memory checker can report.
    double GetVariableValue(char* text, int position) override { return std::strlen(text + position); }
    double GetFunctionValue(const STRING&, char* text, int position) override {
        // Aborting turns a wrong position into a crash, which the fuzzer records along with the
        // input.
        if (text[position] != '(')
            std::abort();
        return position;
    }
};

void evaluate(const std::string& input) {
    Lengths lengths;
    // Built from a C string, so the equation ends at the input's first zero byte.
    const STRING text(input.c_str());
    CEquat(&lengths, text).Calculate();
    // With its two brackets this text has at most 160 characters, however long the input.
    CEquat(&lengths, "(" + text.Left(158) + ")").Calculate();
    CEquat(nullptr).equat_legalized(text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A writable copy, as the fuzzer's own bytes are const. Declared before the stream, it also
    // outlives it.
    std::string input(data, data + size);
    // Each reader takes a copy of the stream, with a position of its own.
    CKiv::Stream stream;
    stream.AttachMemory(input.data(), input.size());

    readWords(stream);
    // The operations come from the input's end, backwards, while the text is read from its start:
    // "abc" chooses by c, then b, then a. The cut limits a run to 200 operations.
    readMixed(stream, std::string(input.rbegin(), input.rend()).substr(0, 200));
    readXml(stream);
    readDeclarations(stream);
    evaluate(input);
    return 0;
}
