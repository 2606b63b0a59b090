// A file location: where a module or document lies. Vandra gives a unit the location of its module; nothing in
// this tree reads the path.
#pragma once

#include <string>
#include <utility>

class Sys_FileLoc {
public:
    Sys_FileLoc() = default;
    explicit Sys_FileLoc(std::string path)
        : mPath(std::move(path)) {}
    const std::string& GetPath() const { return mPath; }

private:
    std::string mPath;
};
