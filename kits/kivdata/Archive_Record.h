#pragma once

#include "kivcore/CKiv_Array.h"
#include "kivcore/CKiv_String.h"

namespace CKivData {

/// The data of one field of a record. All fields hold text.
class Archive_Field {
public:
    Archive_Field() = default;
    explicit Archive_Field(const CKiv::STRING& data);

    bool GetDataAsString(CKiv::STRING& out) const;

private:
    CKiv::STRING m_cs_data;
};

/// What a field of a record is called.
class Archive_Field_Header {
public:
    explicit Archive_Field_Header(const CKiv::STRING& name) : m_cs_fieldName(name) {}

    bool GetFieldName(CKiv::STRING& out) const {
        out = m_cs_fieldName;
        return true;
    }

private:
    CKiv::STRING m_cs_fieldName;
};

/// A record with a name, an identifier and named fields, which keep the order in which they were added.
class Archive_Record {
public:
    Archive_Record(const CKiv::STRING& name, const CKiv::STRING& identifier);

    /// False when the record has no name.
    bool GetName(CKiv::STRING& out) const;
    /// False when the record has no identifier.
    bool GetIdentifierString(CKiv::STRING& out) const;

    /// Appends a field. Several fields may have one name.
    bool AddField(const CKiv::STRING& name, const CKiv::STRING& data);

    /// The cursor of the first field, for GetNextField.
    unsigned long EnumerateFields() const;
    /// Gives the field at the cursor and advances it; false, with nothing changed, when no field is left.
    /// The header lives as long as the record; pass null when it is not wanted.
    bool GetNextField(unsigned long& cursor, Archive_Field& field, Archive_Field_Header** header) const;

private:
    struct Entry {
        Archive_Field_Header header;
        Archive_Field field;
    };

    CKiv::STRING m_cs_name;
    CKiv::STRING m_cs_identifier;
    CKiv::Array<Entry> m_entries;
};

} // namespace CKivData
