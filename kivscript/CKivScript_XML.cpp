/*
 * Splits a stream of simple tagged text into markers and writes records back as lines of tags.
 * Reading goes through ReadNext: it calls ReadMarker, which looks one character ahead and uses
 * m_b_withinTag to tell the words inside a tag from the text outside. ReadNext keeps the result in
 * m_last_mark and m_last_string, which the loops of ReadTagPairs, DumpXML and ReadToTagEnd
 * consult. Writing uses none of this state.
 */
#include "kivscript/CKivScript_XML.h"

#include "kits/kivdata/Archive_Record.h"
#include "kivscript/TextView.h"

using CKiv::STRING;

namespace CKivScript {

Script_XML::Script_XML() = default;

Script_XML::Script_XML(CKiv::Stream& stream) : Script(stream) {}

Script_XML::~Script_XML() = default;

bool Script_XML::Rewind() {
    m_b_withinTag = false;
    // ReadToTagEnd tests m_last_mark before it reads, so an end tag left from an earlier pass
    // could stop it at once.
    m_last_mark = EKIVScript_XMLMark_EOF;
    return Script::Rewind();
}

Script_XML::tagEKIVScript_XMLMark Script_XML::ReadNext(STRING& text) {
    m_last_mark = ReadMarker(text);
    m_last_string = text;
    return m_last_mark;
}

Script_XML::tagEKIVScript_XMLMark Script_XML::ReadMarker(STRING& text) {
    for (char c = '\0'; ReadAheadScript_Character(c);) {
        // For "<br/>" the call before has returned "br"; the slash then yields "/br", and the next
        // call skips the '>'.
        if (c == '/') {
            SkipScript_Character();
            text = "/" + m_s_currentTag;
            return EKIVScript_XMLMark_TAG_END;
        }
        if (!m_b_withinTag && c == '<')
            return ReadTagName(text);
        if (!m_b_withinTag)
            return ReadScriptWord(text, '<') ? EKIVScript_XMLMark_VALUE : EKIVScript_XMLMark_EOF;
        if (c != '>')
            return ReadScriptWord(text, "> \t") ? EKIVScript_XMLMark_ATTRIBUTE : EKIVScript_XMLMark_EOF;
        SkipScript_Character();
        m_b_withinTag = false;
    }
    return EKIVScript_XMLMark_EOF;
}

Script_XML::tagEKIVScript_XMLMark Script_XML::ReadTagName(STRING& text) {
    char c = '\0';
    if (!SkipScript_Character() || !ReadAheadScript_Character(c))
        return EKIVScript_XMLMark_EOF;
    m_b_withinTag = true;
    if (c == '/') {
        // The slash has only been looked at, so it becomes the first character of the text. The
        // '>' is left for ReadMarker, which then clears m_b_withinTag.
        ReadScriptWord(text, '>');
        return EKIVScript_XMLMark_TAG_END;
    }
    if (!ReadScriptWord(text, "/> \t"))
        return EKIVScript_XMLMark_EOF;
    m_s_currentTag = text;
    return EKIVScript_XMLMark_TAG_START;
}

bool Script_XML::ReadTagPairs(CKiv::StringMap2d& map) {
    STRING text;
    while (ReadNext(text) != EKIVScript_XMLMark_EOF) {
        // In "<b>1</b>2" both 1 and 2 go under "b", because an end tag leaves m_s_currentTag as it
        // is.
        if (m_last_mark == EKIVScript_XMLMark_VALUE)
            map.Add(m_s_currentTag, text);
    }
    return true;
}

bool Script_XML::DumpXML() {
    // Indexed by the marker's value, so the order must follow tagEKIVScript_XMLMark.
    static constexpr char const* Names[] = {"START-TAG", "ATTRIB", "VALUE", "END-TAG", "EOF"};
    STRING text;
    do {
        char const* name = Names[ReadNext(text)];
        Emit("Marker: " + STRING(name) + ". \"" + text + "\"\n");
    } while (m_last_mark != EKIVScript_XMLMark_EOF);
    return true;
}

bool Script_XML::ReadToTagEnd(const STRING& tag) {
    const STRING endTag = "/" + tag;
    STRING text;
    // Returns without reading when the last marker already is this end tag.
    while (m_last_mark != EKIVScript_XMLMark_TAG_END || m_last_string != endTag) {
        if (ReadNext(text) == EKIVScript_XMLMark_EOF)
            return false;
    }
    return true;
}

bool Script_XML::WriteARecord(const CKivData::Archive_Record& record) {
    STRING name;
    STRING identifier;
    if (!record.GetName(name) || !record.GetIdentifierString(identifier))
        return false;
    if (!WriteLine("<%s id=\"%s\">", name.c_str(), identifier.c_str()))
        return false;

    // A field that fails does not end the loop: the later fields and the closing tag are still
    // written, and the result reports the failure.
    bool complete = true;
    CKivData::Archive_Field field;
    CKivData::Archive_Field_Header* header = nullptr;
    for (unsigned long cursor = record.EnumerateFields(); record.GetNextField(cursor, field, &header);)
        complete &= WriteAField(field, header);
    return WriteLine("</%s>", name.c_str()) && complete;
}

bool Script_XML::WriteAField(const CKivData::Archive_Field& field, CKivData::Archive_Field_Header* header) {
    STRING name;
    STRING value;
    return header && header->GetFieldName(name) && field.GetDataAsString(value) && WriteAnXMLTag(name, value);
}

bool Script_XML::WriteAnXMLTag(const STRING& name, const STRING& value) {
    return WriteLine("<%s>%s</%s>", name.c_str(), value.c_str(), name.c_str());
}

} // namespace CKivScript
