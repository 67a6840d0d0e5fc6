/*
 * Parses settings in two passes, so that a bad line can't leave them half changed. Each bind
 * stores a parser under its key; read runs the matching parser for each line and collects
 * assignments that haven't touched a variable yet. Only when the last line has passed do they run.
 */
#include "kits/hydrax/ConfigReader.h"

#include <OgreString.h>

#include <locale>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace Hydrax {
namespace {

template <class Value>
bool parse(std::istream& in, Value& value) {
    return static_cast<bool>(in >> std::boolalpha >> value);
}

bool parse(std::istream& in, Ogre::Vector3& value) {
    return static_cast<bool>(in >> value.x >> value.y >> value.z);
}

std::string trimmed(std::string text) {
    Ogre::StringUtil::trim(text);
    return text;
}

} // namespace

template <class Value, class Check>
void ConfigReader::bindChecked(const std::string& key, Value& target, Check isValid) {
    // The target is held by reference and must still exist when read is called. Binding a key
    // again replaces its parser.
    mParsers[key] = [&target, isValid](std::istream& in) -> Assignment {
        Value value = target;
        std::string surplus;
        // Anything left after the value makes it bad: for an int, "3.5" parses as 3 and leaves
        // ".5".
        if (!parse(in, value) || in >> surplus || !isValid(value))
            return {};
        return [&target, value] { target = value; };
    };
}

void ConfigReader::bind(const std::string& key, int& target, int least, int most) {
    bindChecked(key, target, [=](int value) { return value >= least && value <= most; });
}

void ConfigReader::bind(const std::string& key, float& target, float least, float most) {
    bindChecked(key, target, [=](float value) { return value >= least && value <= most; });
}

void ConfigReader::bind(const std::string& key, bool& target) {
    bindChecked(key, target, [](bool) { return true; });
}

void ConfigReader::bind(const std::string& key, Ogre::Vector3& target) {
    bindChecked(key, target, [](const Ogre::Vector3&) { return true; });
}

void ConfigReader::read(const std::string& text) const {
    std::vector<Assignment> assignments;
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        // Without a '#', find gives npos and substr keeps the whole line.
        line = trimmed(line.substr(0, line.find('#')));
        if (!line.empty())
            assignments.push_back(parseLine(line, number));
    }
    // In the order of the lines, so the last one wins if a key occurs twice.
    for (const Assignment& assign : assignments)
        assign();
}

ConfigReader::Assignment ConfigReader::parseLine(const std::string& line, int number) const {
    const std::string where = "line " + std::to_string(number) + ": ";
    const std::size_t equals = line.find('=');
    if (equals == std::string::npos)
        throw std::runtime_error(where + "expected Key = value");

    const std::string key = trimmed(line.substr(0, equals));
    const auto parser = mParsers.find(key);
    if (parser == mParsers.end())
        throw std::runtime_error(where + "unknown key " + key);

    // With nothing after the '=', this is an empty stream, and the parser reports a bad value.
    std::istringstream value(line.substr(equals + 1));
    // Keeps the point as decimal sign, whatever the program's global locale.
    value.imbue(std::locale::classic());
    Assignment assignment = parser->second(value);
    if (!assignment)
        throw std::runtime_error(where + "bad value for " + key);
    return assignment;
}

} // namespace Hydrax
