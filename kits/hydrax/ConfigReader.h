#pragma once

#include <OgreVector.h>

#include <functional>
#include <map>
#include <string>

namespace Hydrax {

/// Reads settings into the variables bound to their keys. The text has one `Key = value` to a line, and `#` starts a
/// comment. A value is a number, three numbers, or `true` or `false`.
class ConfigReader {
public:
    void bind(const std::string& key, int& target, int least, int most);
    void bind(const std::string& key, float& target, float least, float most);
    void bind(const std::string& key, bool& target);
    void bind(const std::string& key, Ogre::Vector3& target);

    /// All or nothing: an unknown key or a bad value throws a `std::runtime_error` that names the line, and no
    /// variable has changed.
    void read(const std::string& text) const;

private:
    using Assignment = std::function<void()>;

    /// Gives an empty assignment for a bad value.
    using Parser = std::function<Assignment(std::istream&)>;

    template <class Value, class Check>
    void bindChecked(const std::string& key, Value& target, Check isValid);
    Assignment parseLine(const std::string& line, int number) const;

    std::map<std::string, Parser> mParsers;
};

} // namespace Hydrax
