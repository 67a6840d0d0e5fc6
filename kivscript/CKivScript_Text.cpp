#include "kivscript/CKivScript_Text.h"

#include "kivcore/CKiv_Exception.h"
#include "kivscript/TextView.h"

#include <cstdarg>
#include <cstdint>

using CKiv::STRING;

namespace CKivScript {
namespace {

constexpr unsigned WidestCharacter = 4;
constexpr std::uint32_t ByteOrderMark = 0xFEFF;

std::uint32_t littleEndian(const unsigned char* bytes, unsigned width) {
    std::uint32_t value = 0;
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

Script_Text::Script_Text(Script_Text& other) : Script_Text(static_cast<Stream&>(other)) {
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
    return Stream::Tell() - static_cast<long long>(m_u_readSize - m_u_readPos) * m_u_bytesPerCharacter;
}

bool Script_Text::OnAttach() {
    if (!Stream::OnAttach())
        return false;
    EmptyBuffer();
    DetectBytesPerCharacter();
    return true;
}

bool Script_Text::SkippingLinefeeds() {
    return m_b_skippingLinefeeds;
}

void Script_Text::EmptyBuffer() {
    m_u_readPos = 0;
    m_u_readSize = 0;
}

void Script_Text::ClearBuffer() {
    Seek(Tell(), 0, nullptr);
}

unsigned Script_Text::DetectBytesPerCharacter() {
    unsigned char bytes[WidestCharacter];
    unsigned count = 0;
    if (!IsAttached() || !ReadAhead(bytes, sizeof bytes, &count) || count != sizeof bytes || bytes[0] == 0)
        return 0;
    m_u_bytesPerCharacter = bytes[3] != 0 ? 1 : bytes[2] != 0 ? 2 : 4;
    return m_u_bytesPerCharacter;
}

char Script_Text::NextCharacter(bool consume) {
    if (m_u_readPos >= m_u_readSize && !RefillBuffer())
        throw CKiv::Exception(CKiv::Exception::EKIV_EXC_END_OF_FILE);
    return static_cast<char>(m_p_readBuffer[consume ? m_u_readPos++ : m_u_readPos]);
}

bool Script_Text::RefillBuffer() {
    EmptyBuffer();
    unsigned count = 0;
    if (m_u_bytesPerCharacter == 2 || m_u_bytesPerCharacter == 4)
        m_u_readSize = ReadNarrowed();
    else if (m_u_bytesPerCharacter == 1 && Read(m_p_readBuffer.get(), BufferSize, &count))
        m_u_readSize = count;
    return m_u_readSize > 0;
}

unsigned Script_Text::ReadNarrowed() {
    const unsigned width = m_u_bytesPerCharacter;
    unsigned char bytes[BufferSize * WidestCharacter];
    unsigned byteCount = 0;
    const bool atStart = Stream::Tell() == 0;
    if (!Read(bytes, BufferSize * width, &byteCount))
        return 0;
    // An incomplete character stays in the source, or Tell would no longer land between two characters.
    if (const unsigned surplus = byteCount % width)
        Stream::Seek(Stream::Tell() - surplus, 0, nullptr);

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
        if (!(source.SkippingLinefeeds() ? WriteLine(line) : Write(line)))
            return false;
    }
    return true;
}

} // namespace CKivScript
