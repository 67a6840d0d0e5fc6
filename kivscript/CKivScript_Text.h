#pragma once

#include "kivcore/CKiv_Array.h"
#include "kivcore/CKiv_Filename.h"
#include "kivcore/CKiv_Stream.h"
#include "kivcore/CKiv_String.h"

#include <memory>
#include <string>

namespace CKivScript {

/// A stream of text, read through a buffer and line by line. Lines end in CR LF, CR or LF.
///
/// Little-endian text of two or four bytes a character is read as one byte a character: a byte order mark at the start
/// of the data is dropped, and a character above 255 becomes '?'. Such text cannot be written.
///
/// The source runs ahead of the reading by what is buffered. Call `ClearBuffer` before writing to a stream that has
/// been read from, or before copying it.
///
/// Reading needs no source that can go back: the bytes looked at to tell the width, when the source can't seek back
/// over them, and what is to be read again stay in the stream's own buffers. So a source that can't seek, such as a
/// pipe, is read whole; only `Seek`, `Rewind` and `ClearBuffer` need one that can.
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

    /// Forgets the buffered characters, and the bytes read ahead.
    void EmptyBuffer();
    /// Gives the buffered characters back to the source. A source that can't seek keeps them buffered.
    void ClearBuffer();

    /// Tells the width from the zero bytes among the four that the source gives next; 0, with the width left alone,
    /// when they don't show it. The source goes back over them; one that can't leaves them buffered.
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

    /// From here on the characters read are kept, until `ReadAgain` or `ForgetKept`.
    void KeepWhatIsRead();
    /// What was read since `KeepWhatIsRead` comes again before anything else. The line count is left alone.
    void ReadAgain();
    void ForgetKept();

    /// What has come from the source but has not yet been read: while another source is read, the text of one that
    /// can't seek waits here.
    struct UnreadText {
        std::string characters;
        std::string bytes;
    };
    /// Takes what is buffered out of the stream, which is then empty.
    UnreadText TakeUnread();
    /// Puts text taken with `TakeUnread` back, to be read before whatever the source gives next.
    void PutBack(UnreadText unread);

    /// Lines read up to their end, and lines written with a format.
    unsigned m_u_lineCount = 0;
    unsigned m_u_readChunk = BufferSize;
    unsigned m_u_bytesPerCharacter = 1;
    bool m_b_skippingLinefeeds = false;

private:
    /// Fills the buffer from wide text; the number of characters.
    unsigned ReadNarrowed();
    /// The bytes read ahead first, then the source's; the number of bytes.
    unsigned ReadBytes(unsigned char* bytes, unsigned count);

    std::unique_ptr<unsigned char[]> m_p_readBuffer;
    unsigned m_u_readPos = 0;
    unsigned m_u_readSize = 0;
    /// Bytes taken from the source ahead of the buffer: those that told the width, or the start of a wide character.
    unsigned char m_ahead[4] = {};
    unsigned m_u_aheadCount = 0;
    /// Characters to be read again, before the buffer.
    std::string m_again;
    std::size_t m_againPos = 0;
    bool m_b_keeping = false;
    std::string m_kept;
};

} // namespace CKivScript
