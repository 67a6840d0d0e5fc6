#include "kivcore/CKiv_Stream.h"

namespace CKiv {

Stream::Stream(const Stream& other, bool flag) : Stream(flag) {
    *this = other;
}

Stream::Stream(const Filename& name, bool readOnly, bool flag) : m_bReadOnly(readOnly), m_bFlag(flag) {
    AttachFile(name, readOnly);
}

Stream& Stream::operator=(const Stream& other) {
    m_pSource.reset(other.m_pSource ? other.m_pSource->Dup() : nullptr);
    m_bAttached = other.m_bAttached;
    m_bReadOnly = other.m_bReadOnly;
    return *this;
}

Stream::~Stream() = default;

bool Stream::Seek(const long long& offset, const unsigned long& origin, unsigned long long* newPosition) {
    return m_pSource && m_pSource->Seek(offset, origin, newPosition);
}

bool Stream::Rewind() {
    return Seek(0, 0, nullptr);
}

long long Stream::Tell() {
    return m_pSource ? m_pSource->Tell() : -1;
}

bool Stream::OnAttach() {
    m_bAttached = true;
    return true;
}

bool Stream::AttachFile(const Filename& name, bool readOnly) {
    Detach();
    m_pSource = std::make_unique<StreamSource_File>(name, readOnly);
    if (Open())
        return OnAttach();
    Detach();
    return false;
}

bool Stream::AppendToFile(const Filename& name) {
    if (!AttachFile(name, false))
        return false;
    const long long size = static_cast<StreamSource_File&>(*m_pSource).GetFileHandle()->GetSize();
    // A pipe or a terminal has no length and can't seek, but can be appended to.
    if (size == 0 || Seek(size, 0, nullptr))
        return true;
    Detach();
    return false;
}

bool Stream::CreateAFile(const Filename& name) {
    Detach();
    name.UnLink();
    return !name.FileExists() && AppendToFile(name);
}

bool Stream::AttachMemory(void* block, unsigned long size) {
    Detach();
    m_pSource = std::make_unique<StreamSource_Memory>(block, size);
    return OnAttach();
}

bool Stream::AttachStream(const Stream& other) {
    *this = other;
    return true;
}

bool Stream::Detach() {
    m_pSource.reset();
    m_bAttached = false;
    return true;
}

bool Stream::GetFilename(STRING& name) const {
    auto* file = dynamic_cast<const StreamSource_File*>(m_pSource.get());
    if (file)
        file->GetFilename(name);
    return file != nullptr;
}

bool Stream::Open() {
    return m_pSource && m_pSource->Open();
}

bool Stream::Read(void* buffer, unsigned count, unsigned* done) {
    return m_pSource && m_pSource->Read(buffer, count, done);
}

bool Stream::ReadAhead(void* buffer, unsigned count, unsigned* done) {
    const long long position = Tell();
    const bool read = Read(buffer, count, done);
    Seek(position, 0, nullptr);
    return read;
}

bool Stream::Write(const void* data, unsigned count, unsigned* done) {
    return m_pSource && m_pSource->Write(data, count, done);
}

bool Stream::Write(const STRING& text) {
    return Write(text.c_str(), text.GetLengthBytes());
}

bool Stream::AppendStream(Stream& other) {
    char chunk[512];
    unsigned count = 0;
    while (other.Read(chunk, sizeof chunk, &count)) {
        if (!Write(chunk, count))
            return false;
    }
    return true;
}

} // namespace CKiv
