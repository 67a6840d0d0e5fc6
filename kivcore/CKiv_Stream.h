#pragma once

#include "kivcore/CKiv_StreamSource.h"

#include <memory>

namespace CKiv {

/// A stream of bytes over a file or a block of memory. It owns one StreamSource and forwards to it; while it has
/// none, every transfer fails. A derived class that buffers overrides the four virtual operations to keep its
/// positions right. The `flag` of the constructors has no effect.
class Stream : public CKiv_Object {
public:
    explicit Stream(bool flag = false) : m_bFlag(flag) {}
    /// A second stream over the other's file (sharing its position) or block (with a position of its own).
    Stream(const Stream& other, bool flag = false);
    /// Check IsAttached() afterwards. The OnAttach() of a derived class is not called.
    Stream(const Filename& name, bool readOnly, bool flag = false);
    Stream& operator=(const Stream& other);
    virtual ~Stream();

    /// `origin` is ignored: the offset always counts from the start. `newPosition` may be null.
    virtual bool Seek(const long long& offset, const unsigned long& origin, unsigned long long* newPosition);
    virtual bool Rewind();
    /// -1 without a source.
    virtual long long Tell();
    /// The last step of attaching a file or a block; an override must call this one.
    virtual bool OnAttach();

    /// Opens at position 0. For writing, an existing file keeps its contents and a missing one is created.
    bool AttachFile(const Filename& name, bool readOnly);
    /// Opens for writing at the end of the file, creating it if need be.
    bool AppendToFile(const Filename& name);
    /// Opens a new, empty file for writing, in place of any that had the name.
    bool CreateAFile(const Filename& name);
    /// Borrows the block, which must outlive the stream and its copies. Writing can't make it longer.
    bool AttachMemory(void* block, unsigned long size);
    /// The same as assignment.
    bool AttachStream(const Stream& other);
    bool Detach();
    bool IsAttached() const { return m_bAttached; }
    /// False, leaving `name` alone, unless the source is a file.
    bool GetFilename(STRING& name) const;

    /// Opens a source that was closed; attaching has done so already.
    bool Open();
    /// Reads up to `count` bytes; false when it got none.
    bool Read(void* buffer, unsigned count, unsigned* done = nullptr);
    /// Reads, then goes back to where it was.
    bool ReadAhead(void* buffer, unsigned count, unsigned* done = nullptr);
    /// True when all `count` bytes were written.
    bool Write(const void* data, unsigned count, unsigned* done = nullptr);
    /// Writes the text without its NUL.
    bool Write(const STRING& text);
    /// Writes all that is left to read of `other`.
    bool AppendStream(Stream& other);

protected:
    bool m_bAttached = false;
    /// A derived class may swap in another source for a while.
    std::unique_ptr<StreamSource> m_pSource;
    bool m_bReadOnly = false;
    bool m_bFlag;
};

} // namespace CKiv
