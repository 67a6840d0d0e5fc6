#pragma once

#include "kivcore/CKiv_Array.h"
#include "kivcore/CKiv_String.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace CKivScript {

/// Finds the elements of a `CKiv::Array` by the name that each holds in its member `Name`, first to last, at the same
/// cost at any size. It keeps positions, never pointers, and is handed the array at each lookup, so that it never
/// leads to a removed element:
/// - It knows the array by its address and change count (`CKiv::Array::GetChangeCount`). Elements appended since the
///   last lookup are added to it; any other change (a removal, an emptying, an assignment, another array) makes it
///   build afresh. An array made where the last one stood, after that was freed, passes for it if it has had as many
///   changes.
/// - An element renamed in place is no longer found by its old name: the lookup that meets it there builds afresh.
///   Until then its new name finds only the elements that had that name when they were indexed.
/// - A copy, and an index assigned from another, start empty: they never stand for another object's array.
///
/// Names are equal as `CKiv::STRING::operator==` has them. A slot without an element is passed over, or, with
/// `EndsAtGap`, ends the array, as a walk with `GetNext` ends there.
template <class T, CKiv::STRING T::*Name, bool EndsAtGap = false>
class NameIndex {
public:
    NameIndex() = default;
    NameIndex(const NameIndex&) {}
    NameIndex& operator=(const NameIndex&) {
        Forget();
        return *this;
    }

    /// The first element of `array` with this name for which `accept` is true; null when there is none.
    template <class Accept>
    T* Find(const CKiv::Array<T>& array, const CKiv::STRING& name, Accept accept) {
        Follow(array);
        const std::string key = KeyOf(name);
        std::optional<T*> found = Search(array, key, name, accept);
        if (!found) {
            Build(array);
            found = Search(array, key, name, accept);
        }
        return found.value_or(nullptr);
    }

    /// Lets go of the array; the next lookup builds afresh.
    void Forget() {
        m_positions.clear();
        m_array = nullptr;
        m_indexed = 0;
        m_changes = 0;
        m_ended = false;
    }

private:
    /// One key for names that `CKiv::STRING::operator==` takes for equal: as many bytes, and the same up to the first
    /// NUL.
    static std::string KeyOf(const CKiv::STRING& name) {
        const unsigned length = name.GetLengthBytes();
        std::string_view text = name.IsEmpty() ? std::string_view() : std::string_view(name.GetPtr(), length);
        std::string key(text.substr(0, text.find('\0')));
        key.push_back('\0');
        key.append(reinterpret_cast<const char*>(&length), sizeof length);
        return key;
    }

    /// As many changes as the count has grown by can only have been appends.
    void Follow(const CKiv::Array<T>& array) {
        const std::uint64_t changes = array.GetChangeCount() - m_changes;
        const std::uint64_t count = array.GetCount();
        if (&array != m_array || count < m_indexed || count - m_indexed != changes)
            Build(array);
        else
            IndexFrom(array);
    }

    void Build(const CKiv::Array<T>& array) {
        Forget();
        m_array = &array;
        IndexFrom(array);
    }

    void IndexFrom(const CKiv::Array<T>& array) {
        for (const std::uint64_t count = array.GetCount(); m_indexed < count; ++m_indexed) {
            const T* element = array.GetAt(m_indexed);
            m_ended |= EndsAtGap && !element;
            if (element && !m_ended)
                m_positions[KeyOf(element->*Name)].push_back(m_indexed);
        }
        m_changes = array.GetChangeCount();
    }

    /// Nothing when an element under this key has been renamed since it was indexed.
    template <class Accept>
    std::optional<T*> Search(const CKiv::Array<T>& array, const std::string& key, const CKiv::STRING& name,
                             Accept& accept) const {
        const auto found = m_positions.find(key);
        if (found == m_positions.end())
            return nullptr;
        for (const std::uint64_t position : found->second) {
            T* element = array.GetAt(position);
            if (!(element->*Name == name))
                return std::nullopt;
            if (accept(*element))
                return element;
        }
        return nullptr;
    }

    /// The positions of each name, first to last.
    std::unordered_map<std::string, std::vector<std::uint64_t>> m_positions;
    const CKiv::Array<T>* m_array = nullptr;
    /// How many slots have been looked at, and the change count then.
    std::uint64_t m_indexed = 0;
    std::uint64_t m_changes = 0;
    /// A slot without an element has ended the array.
    bool m_ended = false;
};

} // namespace CKivScript
