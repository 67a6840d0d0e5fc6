#include "kivcore/CKiv_StreamSource.h"

#include "kivcore/CKiv_Platform.h"

#include <algorithm>
#include <cstring>

namespace CKiv {
namespace {

/// Hands a result to a caller that asked for it.
template <class Output, class Result>
Result report(Output* output, Result result) {
    if (output)
        *output = result;
    return result;
}

} // namespace

FileHandle::FileHandle() : m_fd(Platform::NoFile) {}

FileHandle::FileHandle(const Filename& name, bool readOnly) : m_fd(Platform::OpenFile(name.c_str(), readOnly)) {}

FileHandle& FileHandle::operator=(const FileHandle& other) {
    if (this != &other) {
        CloseIfLast();
        CKiv_ReferencedObject::operator=(other);
        m_fd = other.m_fd;
    }
    return *this;
}

FileHandle::~FileHandle() {
    CloseIfLast();
}

void FileHandle::CloseIfLast() {
    if (IsOpen() && !IsShared())
        Platform::CloseFile(m_fd);
}

FileHandle* FileHandle::Dup() {
    return new FileHandle(*this);
}

bool FileHandle::Read(void* buffer, unsigned count, unsigned* done) {
    return report(done, Platform::ReadFile(m_fd, buffer, count)) > 0;
}

bool FileHandle::Write(const void* data, unsigned count, unsigned* done) {
    return report(done, Platform::WriteFile(m_fd, data, count)) == count;
}

bool FileHandle::Seek(const long long& offset, const unsigned long&, unsigned long long* newPosition) {
    return report(newPosition, Platform::SeekFile(m_fd, offset)) >= 0;
}

long long FileHandle::Tell() const {
    return Platform::TellFile(m_fd);
}

long long FileHandle::GetSize() const {
    return Platform::FileSize(m_fd);
}

StreamSource::~StreamSource() = default;

bool StreamSource::Open() {
    m_bOpen = m_bOpen || OpenIt();
    return m_bOpen;
}

bool StreamSource::Close() {
    if (!m_bOpen)
        return true;
    m_bOpen = false;
    return CloseIt();
}

StreamSource_File::StreamSource_File(const Filename& name, bool readOnly, bool)
    : m_bReadOnly(readOnly), m_filename(name) {}

StreamSource_File::StreamSource_File(StreamSource_File* other)
    : StreamSource(other), m_bReadOnly(other->m_bReadOnly), m_filename(other->m_filename),
      m_pFileHandle(other->m_pFileHandle ? other->m_pFileHandle->Dup() : nullptr),
      m_sleepPosition(other->m_sleepPosition) {
    m_bOpen = other->m_bOpen;
}

StreamSource_File::~StreamSource_File() = default;

StreamSource_File* StreamSource_File::Dup() {
    return new StreamSource_File(this);
}

bool StreamSource_File::OpenIt() {
    m_pFileHandle = std::make_unique<FileHandle>(m_filename, m_bReadOnly);
    return m_pFileHandle->IsOpen();
}

bool StreamSource_File::CloseIt() {
    m_pFileHandle.reset();
    return true;
}

bool StreamSource_File::Sleep() {
    // A source that sleeps already has no position, and keeps the one it saved.
    if (const long long position = Tell(); position >= 0)
        m_sleepPosition = position;
    return Close();
}

bool StreamSource_File::Awaken() {
    return Open() && Seek(m_sleepPosition, 0, nullptr);
}

bool StreamSource_File::Read(void* buffer, unsigned count, unsigned* done) {
    report(done, 0u);
    return m_pFileHandle && m_pFileHandle->Read(buffer, count, done);
}

bool StreamSource_File::Write(const void* data, unsigned count, unsigned* done) {
    report(done, 0u);
    return m_pFileHandle && m_pFileHandle->Write(data, count, done);
}

bool StreamSource_File::Seek(const long long& offset, const unsigned long& origin, unsigned long long* newPosition) {
    return m_pFileHandle && m_pFileHandle->Seek(offset, origin, newPosition);
}

long long StreamSource_File::Tell() {
    return m_pFileHandle ? m_pFileHandle->Tell() : -1;
}

FileHandle* StreamSource_File::GetFileHandle() {
    return m_pFileHandle.get();
}

StreamSource_Memory::StreamSource_Memory(void* block, unsigned long size) {
    m_sourceKind = EKIV_STREAMSOURCE_MEMORY;
    m_allocation.SetToMemory(block, size);
}

StreamSource_Memory::StreamSource_Memory(const STRING& text) {
    m_sourceKind = EKIV_STREAMSOURCE_MEMORY;
    m_allocation.SetToData(text.c_str(), text.GetLengthBytes());
}

StreamSource_Memory::StreamSource_Memory(const StreamSource_Memory* other)
    : StreamSource(other), m_allocation(other->m_allocation), m_currentPosition(other->m_currentPosition) {
    m_sourceKind = EKIV_STREAMSOURCE_MEMORY;
}

StreamSource_Memory::~StreamSource_Memory() = default;

StreamSource_Memory* StreamSource_Memory::Dup() {
    return new StreamSource_Memory(this);
}

bool StreamSource_Memory::Detach() {
    m_allocation.Free();
    return true;
}

unsigned StreamSource_Memory::BytesLeft() const {
    const unsigned size = m_allocation.GetBytesAllocated();
    return m_currentPosition < size ? size - static_cast<unsigned>(m_currentPosition) : 0;
}

bool StreamSource_Memory::Read(void* buffer, unsigned count, unsigned* done) {
    const unsigned taken = report(done, std::min(count, BytesLeft()));
    if (taken > 0)
        std::memmove(buffer, m_allocation.GetPtr() + m_currentPosition, taken);
    m_currentPosition += taken;
    return taken > 0;
}

bool StreamSource_Memory::Write(const void* data, unsigned count, unsigned* done) {
    const unsigned written = report(done, count <= BytesLeft() ? count : 0);
    if (written > 0)
        std::memmove(m_allocation.GetPtr() + m_currentPosition, data, written);
    m_currentPosition += written;
    return written == count;
}

bool StreamSource_Memory::Seek(const long long& offset, const unsigned long&, unsigned long long* newPosition) {
    m_currentPosition = report(newPosition, offset);
    return true;
}

long long StreamSource_Memory::Tell() {
    return static_cast<long long>(m_currentPosition);
}

} // namespace CKiv
