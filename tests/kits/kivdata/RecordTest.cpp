/*
 * Checks that a record returns its fields in the order they were added, and that an empty name or
 * identifier is reported as a failure.
 */
#include "kits/kivdata/Archive_Record.h"

#include <gtest/gtest.h>

#include <string>

using CKiv::STRING;
using namespace CKivData;

namespace {

std::string fields(const Archive_Record& record) {
    std::string found;
    Archive_Field field;
    Archive_Field_Header* header = nullptr;
    // The call moves the cursor on and fills both field and header, and it returns false after the
    // last field.
    for (unsigned long cursor = record.EnumerateFields(); record.GetNextField(cursor, field, &header);) {
        STRING name;
        STRING data;
        EXPECT_TRUE(header->GetFieldName(name) && field.GetDataAsString(data));
        found += name + "=" + data + ";";
    }
    return found;
}

TEST(Record, KeepsItsFieldsInOrderAndApartFromItsCopies) {
    Archive_Record record("item", "7");
    record.AddField("b", "1");
    record.AddField("a", "");
    const Archive_Record copy(record);
    record.AddField("b", "2");
    // A repeated name adds a field instead of replacing one, and an empty value is kept.
    EXPECT_EQ(fields(record), "b=1;a=;b=2;");
    EXPECT_EQ(fields(copy), "b=1;a=;");
}

TEST(Record, AMissingNameOrIdentifierIsAFailure) {
    STRING text;
    EXPECT_FALSE(Archive_Record("", "7").GetName(text));
    EXPECT_FALSE(Archive_Record("item", "").GetIdentifierString(text));
    EXPECT_TRUE(Archive_Record("", "7").GetIdentifierString(text));
    EXPECT_EQ(std::string(text), "7");
}

} // namespace
