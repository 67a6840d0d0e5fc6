/*
 * Turns the bytes of a stream into characters and lines, and writes text back to it.
 * `NextCharacter` takes from the text to be read again first, then from the read buffer, which
 * `RefillBuffer` fills from the bytes held ahead and then from the source. The line readers are
 * built on it, and the exception it throws at the end of the data becomes a false result there.
 * Since the source runs ahead of the reading, `Tell` subtracts what is still unread, and a
 * successful `Seek` or `Rewind` drops everything held.
 */
#include "kivscript/CKivScript_Text.h"

#include "kivcore/CKiv_Exception.h"
#include "kivscript/TextView.h"

#include <algorithm>
#include <cstdarg>
#include <cstdint>
#include <cstring>

using CKiv::STRING;

namespace CKivScript {
namespace {

constexpr unsigned WidestCharacter = 4;
constexpr std::uint32_t ByteOrderMark = 0xFEFF;

std::uint32_t littleEndian(const unsigned char* bytes, unsigned width) {
    std::uint32_t value = 0;
    // Goes from the last byte to the first, so the first ends up lowest: 0x41, 0x30 gives 0x30,
    // then 0x3041.
    while (width-- > 0)
        value = value << 8 | bytes[width];
    return value;
}

STRING formatted(char const* format, va_list arguments) {
    STRING text;
    if (format)
        text.FormatV(format, arguments);
    return text;
}

} // namespace

Script_Text::Script_Text() : Stream(false) {
    Constructor();
}

// The width is the other's: telling it again would take bytes from a source that the two share.
Script_Text::Script_Text(Script_Text& other) : Stream(other, false) {
    m_p_readBuffer = std::make_unique<unsigned char[]>(BufferSize);
    SetBytesPerCharacter(other.GetBytesPerCharacter());
}

Script_Text::Script_Text(CKiv::Stream& stream) : Stream(stream, false) {
    Constructor();
}

Script_Text::Script_Text(const CKiv::Filename& name, bool readOnly) : Stream(name, readOnly, false) {
    Constructor();
}

Script_Text::~Script_Text() = default;

void Script_Text::Constructor() {
    DetectBytesPerCharacter();
    m_p_readBuffer = std::make_unique<unsigned char[]>(BufferSize);
}

bool Script_Text::Seek(const long long& position, const unsigned long& origin, unsigned long long* newPosition) {
    if (!Stream::Seek(position, origin, newPosition))
        return false;
    // Only a successful seek drops the buffers; after a failed one, reading goes on where it was.
    EmptyBuffer();
    return true;
}

bool Script_Text::Rewind() {
    if (!Stream::Rewind())
        return false;
    m_u_lineCount = 0;
    EmptyBuffer();
    return true;
}

long long Script_Text::Tell() {
    const long long position = Stream::Tell();
    if (position < 0)
        return position;
    // Bytes held ahead count singly, buffered characters by their width. With the source at 8192,
    // a width of 2 and 100 of 4096 characters read, 3996 are unread, and 8192 - 3996 * 2 gives
    // 200.
    const long long unread = m_u_readSize - m_u_readPos + (m_again.size() - m_againPos);
    return position - m_u_aheadCount - unread * m_u_bytesPerCharacter;
}

bool Script_Text::OnAttach() {
    if (!Stream::OnAttach())
        return false;
    EmptyBuffer();
    DetectBytesPerCharacter();
    return true;
}

void Script_Text::KeepWhatIsRead() {
    m_kept.clear();
    m_b_keeping = true;
}

void Script_Text::ReadAgain() {
    // The kept characters were read before what is left of `m_again`, so they go in front: after
    // one character of "xyz", "x" and "yz" make "xyz" again.
    m_again = m_kept + m_again.substr(m_againPos);
    m_againPos = 0;
    ForgetKept();
}

void Script_Text::ForgetKept() {
    m_b_keeping = false;
    m_kept.clear();
}

Script_Text::UnreadText Script_Text::TakeUnread() {
    UnreadText unread;
    unread.characters = m_again.substr(m_againPos);
    unread.characters.append(reinterpret_cast<char*>(m_p_readBuffer.get()) + m_u_readPos, m_u_readSize - m_u_readPos);
    unread.bytes.assign(reinterpret_cast<char*>(m_ahead), m_u_aheadCount);
    EmptyBuffer();
    return unread;
}

void Script_Text::PutBack(UnreadText unread) {
    EmptyBuffer();
    m_again = std::move(unread.characters);
    m_u_aheadCount = static_cast<unsigned>(unread.bytes.size());
    std::memcpy(m_ahead, unread.bytes.data(), m_u_aheadCount);
}

bool Script_Text::SkippingLinefeeds() {
    return m_b_skippingLinefeeds;
}

void Script_Text::EmptyBuffer() {
    m_u_readPos = 0;
    m_u_readSize = 0;
    m_u_aheadCount = 0;
    m_again.clear();
    m_againPos = 0;
    // `m_b_keeping` stays as it is, so keeping that was under way goes on from here with nothing
    // kept.
    m_kept.clear();
}

void Script_Text::ClearBuffer() {
    // `Tell` needs the buffers to work out the position of the next unread character, so they are
    // emptied only by the seek that follows. If that fails, they stay.
    Seek(Tell(), 0, nullptr);
}

// A source that can seek goes back over the bytes looked at, so that writing, and reading through the plain stream,
// start where they did. One that can't keeps them ahead of the buffer, to be read as text.
unsigned Script_Text::DetectBytesPerCharacter() {
    if (!IsAttached())
        return 0;
    const unsigned aheadBefore = m_u_aheadCount;
    const long long start = Stream::Tell();
    // A source may give fewer bytes than asked for, so reading goes on until there are four or no
    // more come.
    for (unsigned count = 0; m_u_aheadCount < WidestCharacter; m_u_aheadCount += count) {
        if (!Read(m_ahead + m_u_aheadCount, WidestCharacter - m_u_aheadCount, &count) || count == 0)
            break;
    }
    unsigned char bytes[WidestCharacter];
    const unsigned count = m_u_aheadCount;
    std::memcpy(bytes, m_ahead, count);
    // `start` is the place of the first byte looked at only if none were held ahead before.
    // Otherwise the bytes stay in `m_ahead`, as they do when the source can't seek.
    if (aheadBefore == 0 && count > 0 && start >= 0 && Stream::Seek(start, 0, nullptr))
        m_u_aheadCount = 0;
    if (count != WidestCharacter || bytes[0] == 0)
        return 0;
    // The text "AB" begins 41 00 42 00 at two bytes a character: the fourth byte is zero and the
    // third is not, which gives 2. At four bytes, 41 00 00 00 gives 4; four nonzero bytes give 1.
    m_u_bytesPerCharacter = bytes[3] != 0 ? 1 : bytes[2] != 0 ? 2 : 4;
    return m_u_bytesPerCharacter;
}

char Script_Text::NextCharacter(bool consume) {
    char c = '\0';
    if (m_againPos < m_again.size()) {
        c = m_again[m_againPos];
        if (consume && ++m_againPos == m_again.size()) {
            m_again.clear();
            m_againPos = 0;
        }
    } else {
        if (m_u_readPos >= m_u_readSize && !RefillBuffer())
            throw CKiv::Exception(CKiv::Exception::EKIV_EXC_END_OF_FILE);
        c = static_cast<char>(m_p_readBuffer[consume ? m_u_readPos++ : m_u_readPos]);
    }
    // Characters only looked at are not kept, or they would come twice when read again.
    if (consume && m_b_keeping)
        m_kept += c;
    return c;
}

bool Script_Text::RefillBuffer() {
    m_u_readPos = 0;
    m_u_readSize = 0;
    if (m_u_bytesPerCharacter == 2 || m_u_bytesPerCharacter == 4)
        m_u_readSize = ReadNarrowed();
    else if (m_u_bytesPerCharacter == 1)
        m_u_readSize = ReadBytes(m_p_readBuffer.get(), BufferSize);
    return m_u_readSize > 0;
}

unsigned Script_Text::ReadBytes(unsigned char* bytes, unsigned count) {
    unsigned taken = std::min(m_u_aheadCount, count);
    std::memcpy(bytes, m_ahead, taken);
    m_u_aheadCount -= taken;
    std::memmove(m_ahead, m_ahead + taken, m_u_aheadCount);
    unsigned read = 0;
    if (taken < count && Read(bytes + taken, count - taken, &read))
        taken += read;
    return taken;
}

unsigned Script_Text::ReadNarrowed() {
    const unsigned width = m_u_bytesPerCharacter;
    unsigned char bytes[BufferSize * WidestCharacter];
    // Has to be worked out before `ReadBytes`, which changes both the position and the count of
    // bytes ahead.
    const bool atStart = Stream::Tell() - m_u_aheadCount == 0;
    const unsigned byteCount = ReadBytes(bytes, BufferSize * width);
    // An incomplete character waits ahead of the buffer for the rest of its bytes.
    const unsigned surplus = byteCount % width;
    // `m_ahead` is free by now: it holds four bytes at most, and `ReadBytes` was asked for far
    // more, so it took them all. Seven bytes at a width of 2 make three characters and leave one
    // byte here.
    std::memcpy(m_ahead, bytes + byteCount - surplus, surplus);
    m_u_aheadCount = surplus;

    unsigned count = 0;
    for (unsigned offset = 0; offset + width <= byteCount; offset += width) {
        const std::uint32_t character = littleEndian(bytes + offset, width);
        if (offset > 0 || !atStart || character != ByteOrderMark)
            m_p_readBuffer[count++] = character <= 0xFF ? static_cast<unsigned char>(character) : '?';
    }
    return count;
}

bool Script_Text::ReadLine(char* buffer, unsigned length) {
    if (length == 0)
        return false;
    unsigned count = 0;
    try {
        while (count < length - 1) {
            const char c = NextCharacter(true);
            if (c == '\r' && NextCharacter(false) == '\n')
                NextCharacter(true);
            if (c == '\r' || c == '\n')
                break;
            buffer[count++] = c;
        }
    } catch (CKiv::Exception& exception) {
        buffer[count] = '\0';
        if (exception.GetType() != CKiv::Exception::EKIV_EXC_END_OF_FILE)
            throw;
        // A last line without a line end is still given, but does not raise the line count.
        return count > 0;
    }
    buffer[count] = '\0';
    ++m_u_lineCount;
    return true;
}

bool Script_Text::ReadLine(STRING& line) {
    char buffer[BufferSize];
    bool read = false;
    do {
        read = ReadLine(buffer, m_u_readChunk);
        assign(line, buffer);
        // With the LF added the line is never empty, so the loop runs once; without it, the loop
        // passes over empty lines. At the end of the data `line` may hold a lone LF, so callers
        // have to go by the result.
        if (!SkippingLinefeeds())
            line += '\n';
    } while (read && line.IsEmpty());
    return read;
}

bool Script_Text::Write(const STRING& text) {
    return text.IsEmpty() || (m_u_bytesPerCharacter == 1 && Stream::Write(text));
}

bool Script_Text::Write(char const* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    const STRING text = formatted(format, arguments);
    va_end(arguments);
    return Write(text);
}

bool Script_Text::WriteLine(char const* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    STRING line = formatted(format, arguments);
    va_end(arguments);
    line += '\n';
    ++m_u_lineCount;
    return Write(line);
}

bool Script_Text::WriteLine(const STRING& text) {
    return Write(text) && Write(STRING("\n"));
}

bool Script_Text::Write_Tabbified(const STRING& text) {
    for (std::string_view rest = viewOf(text); !rest.empty();) {
        const std::size_t end = rest.find('\n');
        // The LF stays with its line, so "a\nb" is written as a tab, "a", LF, a tab and "b".
        const std::string_view line = end == std::string_view::npos ? rest : rest.substr(0, end + 1);
        Write(STRING("\t"));
        if (!Write(stringOf(line)))
            return false;
        rest.remove_prefix(line.size());
    }
    return true;
}

bool Script_Text::AppendStreamWithSubstitution(Script_Text& source, const CKiv::Array<STRING>& find,
                                               const CKiv::Array<STRING>& replace) {
    STRING line;
    while (source.ReadLine(line)) {
        line.Substitute(find, replace);
        // A source that skips linefeeds gives lines without their end, so it is added here; other
        // lines bring their own. Replacing goes line by line, so a text that continues on the next
        // line is not found.
        if (!(source.SkippingLinefeeds() ? WriteLine(line) : Write(line)))
            return false;
    }
    return true;
}

} // namespace CKivScript
