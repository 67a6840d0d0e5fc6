/*
 * Keeps a record's texts and hands them out by copy through output parameters. Fields are walked
 * with a cursor from EnumerateFields, which GetNextField takes until it returns false.
 */
#include "kits/kivdata/Archive_Record.h"

namespace CKivData {

Archive_Field::Archive_Field(const CKiv::STRING& data) : m_cs_data(data) {}

bool Archive_Field::GetDataAsString(CKiv::STRING& out) const {
    out = m_cs_data;
    return true;
}

Archive_Record::Archive_Record(const CKiv::STRING& name, const CKiv::STRING& identifier)
    : m_cs_name(name), m_cs_identifier(identifier) {}

bool Archive_Record::GetName(CKiv::STRING& out) const {
    out = m_cs_name;
    // The output is overwritten even when the result is false.
    return !out.IsEmpty();
}

bool Archive_Record::GetIdentifierString(CKiv::STRING& out) const {
    out = m_cs_identifier;
    return !out.IsEmpty();
}

bool Archive_Record::AddField(const CKiv::STRING& name, const CKiv::STRING& data) {
    const Entry entry{Archive_Field_Header(name), Archive_Field(data)};
    return m_entries.Add(&entry);
}

unsigned long Archive_Record::EnumerateFields() const {
    return m_entries.StartIteration();
}

bool Archive_Record::GetNextField(unsigned long& cursor, Archive_Field& field, Archive_Field_Header** header) const {
    Entry* entry = m_entries.GetNext(cursor);
    if (!entry)
        return false;
    field = entry->field;
    // Unlike the field, which is copied, the header is a pointer into the stored entry and stays
    // the record's own.
    if (header)
        *header = &entry->header;
    return true;
}

} // namespace CKivData
