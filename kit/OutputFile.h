#pragma once

// Where the program's files go: a regular file, replaced only by a complete
// new one, or standard output. Names are bytes, used as given, whatever their
// encoding. Each function returns the reason it failed, in the system's words
// where the system gave one (its own ones are Czech, marked in the context
// Files for translation), or an empty text when all went well.

#include <string>
#include <string_view>

// Writes bytes to a new file beside the target, makes it durable and renames
// it over the target, so the target holds either its old bytes or all the new
// ones. A symbolic link is followed and stays. An existing target that is not
// a regular file (a device, a pipe, a folder) or that may not be written is
// refused and left as it is. The old file's permissions are kept.
std::string ReplaceFile(const std::string& path, std::string_view bytes);

// Writes all of bytes to standard output, after what stdio holds for it.
std::string WriteStandardOutput(std::string_view bytes);

// A text that is equal for two names exactly when writing one would write
// the other: the same file by any path, link (dangling ones too, by the file
// they would create) or hard link, or the same new name in the same folder.
// "-" stands for standard output, which is the file it was opened on when
// that is a regular file (as with "> out.txt" or a name like /dev/stdout).
std::string OutputIdentity(const std::string& path);
