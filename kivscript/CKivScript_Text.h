#pragma once

#include "kivcore/CKiv_Array.h"
#include "kivcore/CKiv_Filename.h"
#include "kivcore/CKiv_Stream.h"
#include "kivcore/CKiv_String.h"

#include <memory>

namespace CKivScript {

/// A stream of text, read through a buffer and line by line. Lines end in CR LF, CR or LF.
///
/// Little-endian text of two or four bytes a character is read as one byte a character: a byte order mark at the start
/// of the data is dropped, and a character above 255 becomes '?'. Such text cannot be written.
///
/// The source runs ahead of the reading by what is buffered. Call `ClearBuffer` before writing to a stream that has
/// been read from, or before copying it.
class Script_Text : public CKiv::Stream {
public:
    Script_Text();
    Script_Text(Script_Text& other);
    Script_Text(CKiv::Stream& stream);
    Script_Text(const CKiv::Filename& name, bool readOnly);
    ~Script_Text() override;

    bool Seek(const long long& position, const unsigned long& origin, unsigned long long* newPosition) override;
    /// Also starts the line count again.
    bool Rewind() override;
    /// The position of the next unread character.
    long long Tell() override;
    bool OnAttach() override;

    /// Reads a line, with a LF at its end unless linefeeds are skipped; empty lines are then skipped too.
    /// A line of more than 4095 characters comes in pieces. False at the end of the data.
    virtual bool ReadLine(CKiv::STRING& line);
    virtual bool SkippingLinefeeds();

    /// Forgets the buffered characters.
    void EmptyBuffer();
    /// Gives the buffered characters back to the source.
    void ClearBuffer();

    /// Tells the width from the zero bytes among the next four; 0, with the width left alone, when they don't show it.
    unsigned DetectBytesPerCharacter();
    /// Nothing can be read at a width other than 1, 2 or 4.
    void SetBytesPerCharacter(unsigned width) { m_u_bytesPerCharacter = width; }
    unsigned GetBytesPerCharacter() const { return m_u_bytesPerCharacter; }

    /// Throws a `CKiv::Exception` of the code EKIV_EXC_END_OF_FILE at the end of the data.
    char NextCharacter(bool consume);
    /// False at the end of the data, and when the source fails.
    bool RefillBuffer();
    /// Reads a line without its end, `length` - 1 characters at most, and terminates it. False at the end of the data.
    bool ReadLine(char* buffer, unsigned length);

    bool Write(const CKiv::STRING& text);
    bool Write(char const* format, ...);
    /// Counts the line.
    bool WriteLine(char const* format, ...);
    /// Does not count the line.
    bool WriteLine(const CKiv::STRING& text);
    /// Writes each line of the text with a tab in front.
    bool Write_Tabbified(const CKiv::STRING& text);
    /// Copies the rest of `source`, with each text of `find` replaced by its partner in `replace`.
    bool AppendStreamWithSubstitution(Script_Text& source, const CKiv::Array<CKiv::STRING>& find,
                                      const CKiv::Array<CKiv::STRING>& replace);

protected:
    /// Characters in the read buffer, and bytes in the buffer of one line.
    static constexpr unsigned BufferSize = 4096;

    void Constructor();

    /// Lines read up to their end, and lines written with a format.
    unsigned m_u_lineCount = 0;
    unsigned m_u_readChunk = BufferSize;
    unsigned m_u_bytesPerCharacter = 1;
    bool m_b_skippingLinefeeds = false;

private:
    /// Fills the buffer from wide text; the number of characters.
    unsigned ReadNarrowed();

    std::unique_ptr<unsigned char[]> m_p_readBuffer;
    unsigned m_u_readPos = 0;
    unsigned m_u_readSize = 0;
};

} // namespace CKivScript
