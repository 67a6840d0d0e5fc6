#pragma once

#include "kivcore/CKiv_Filename.h"
#include "kivcore/CKiv_ReferencedAllocation.h"

#include <memory>

namespace CKiv {

enum tagEKIV_StreamSource : unsigned { EKIV_STREAMSOURCE_FILE, EKIV_STREAMSOURCE_MEMORY };

/// A counted file descriptor, which the last holder closes. All holders share one file position. The transfer
/// operations are those of StreamSource.
class FileHandle : public CKiv_ReferencedObject {
public:
    /// A handle that is not open: every transfer fails.
    FileHandle();
    /// Opens at position 0. For writing, an existing file keeps its contents and a missing one is created, readable
    /// and writable by its owner only.
    FileHandle(const Filename& name, bool readOnly);
    FileHandle(const FileHandle& other) = default;
    /// Gives up the descriptor held before.
    FileHandle& operator=(const FileHandle& other);
    ~FileHandle() override;

    FileHandle* Dup() override;

    bool IsOpen() const { return m_fd >= 0; }
    bool Read(void* buffer, unsigned count, unsigned* done);
    bool Write(const void* data, unsigned count, unsigned* done);
    /// A failure gives false, and all ones as the new position.
    bool Seek(const long long& offset, const unsigned long& origin, unsigned long long* newPosition);
    long long Tell() const;
    /// The file's length in bytes, or -1.
    long long GetSize() const;

private:
    void CloseIfLast();

    int m_fd;
};

/// Where the bytes of a Stream come from and go to. A source is created closed. The outputs `done` and `newPosition`
/// may always be null.
class StreamSource : public CKiv_ReferencedObject {
public:
    explicit StreamSource(const CKiv_ReferencedObject* shareWith = nullptr) : CKiv_ReferencedObject(shareWith) {}
    ~StreamSource() override;

    StreamSource* Dup() override = 0;
    /// The work behind Open() and Close(). Like Detach(), Sleep(), Awaken() and Flush(), they do nothing here.
    virtual bool OpenIt() { return true; }
    virtual bool CloseIt() { return true; }
    /// Lets go of the bytes.
    virtual bool Detach() { return true; }
    /// Gives back what the system has little of, until Awaken() resumes at the same position.
    virtual bool Sleep() { return true; }
    virtual bool Awaken() { return true; }
    /// Reads up to `count` bytes; false when it got none.
    virtual bool Read(void* buffer, unsigned count, unsigned* done) = 0;
    /// True when all `count` bytes were written.
    virtual bool Write(const void* data, unsigned count, unsigned* done) = 0;
    /// `origin` is ignored: the offset always counts from the start.
    virtual bool Seek(const long long& offset, const unsigned long& origin, unsigned long long* newPosition) = 0;
    /// -1 when there is no position.
    virtual long long Tell() = 0;
    virtual bool Flush() { return true; }

    /// Both succeed at once when the source is in that state already.
    bool Open();
    bool Close();
    tagEKIV_StreamSource GetStreamSource() const { return m_sourceKind; }

protected:
    tagEKIV_StreamSource m_sourceKind = EKIV_STREAMSOURCE_FILE;
    bool m_bOpen = false;
};

/// A file as a source. It holds a descriptor only while it is open and awake.
class StreamSource_File : public StreamSource {
public:
    /// The last argument has no effect.
    StreamSource_File(const Filename& name, bool readOnly, bool = false);
    /// A second holder of the other's descriptor: reading through one moves the position of both.
    explicit StreamSource_File(StreamSource_File* other);
    ~StreamSource_File() override;

    StreamSource_File* Dup() override;
    bool OpenIt() override;
    bool CloseIt() override;
    /// Sleeping again keeps the position saved the first time.
    bool Sleep() override;
    bool Awaken() override;
    bool Read(void* buffer, unsigned count, unsigned* done) override;
    bool Write(const void* data, unsigned count, unsigned* done) override;
    bool Seek(const long long& offset, const unsigned long& origin, unsigned long long* newPosition) override;
    long long Tell() override;
    /// Null until the first Open(), and after Close().
    virtual FileHandle* GetFileHandle();

    /// Takes effect at the next opening.
    void SetInternalFlags(bool readOnly) { m_bReadOnly = readOnly; }
    void GetFilename(STRING& name) const { name = m_filename; }

private:
    bool m_bReadOnly;
    Filename m_filename;
    std::unique_ptr<FileHandle> m_pFileHandle;
    unsigned long long m_sleepPosition = 0;
};

/// A block of memory as a source. It needs no opening and never grows: a write that doesn't fit whole writes
/// nothing. Any position can be sought, but outside the block there is nothing to read or write.
class StreamSource_Memory : public StreamSource {
public:
    /// Borrows the block, which must outlive the source and its duplicates. A block of 4 GiB or more is refused, and
    /// the source holds nothing.
    StreamSource_Memory(void* block, unsigned long size);
    /// Holds a copy of the text, without its NUL.
    explicit StreamSource_Memory(const STRING& text);
    /// A second holder of the other's block, with a position of its own.
    explicit StreamSource_Memory(const StreamSource_Memory* other);
    ~StreamSource_Memory() override;

    StreamSource_Memory* Dup() override;
    bool Detach() override;
    bool Read(void* buffer, unsigned count, unsigned* done) override;
    bool Write(const void* data, unsigned count, unsigned* done) override;
    bool Seek(const long long& offset, const unsigned long& origin, unsigned long long* newPosition) override;
    long long Tell() override;

private:
    unsigned BytesLeft() const;

    CKiv_ReferencedAllocation m_allocation;
    unsigned long long m_currentPosition = 0;
};

} // namespace CKiv
