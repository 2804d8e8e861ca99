#include "app/CommandLine.h"

#include <QSaveFile>

#include <cstdio>

std::vector<std::string> Split(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end - start));
        if (end == std::string::npos) return parts;
        start = end + 1;
    }
}

bool WriteFile(const std::string& path, const std::function<bool(QIODevice&)>& write)
{
    QSaveFile file(QString::fromLocal8Bit(path.c_str()));
    if (!file.open(QIODevice::WriteOnly) || !write(file) || !file.commit()) {
        std::fprintf(stderr, "interpolace: cannot write '%s': %s\n", path.c_str(), file.errorString().toLocal8Bit().constData());
        return false;
    }
    return true;
}
