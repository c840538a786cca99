// Result files are written whole or not at all: a report goes to a temporary
// file beside its target and is renamed over the target only when every
// write and the close succeeded, so a file under the user's name is always a
// complete result, and an earlier file of that name stays until then. A
// target that exists and is neither a regular file nor absent (a device, a
// pipe, a symbolic link) is written in place, since a rename would replace
// it; for it only the checks of the writes remain.
#pragma once

#include <cstdio>
#include <string>

// Exit status of a program whose result file could not be written whole
// (0 is a complete run, 1 an input that ended before the dialogue did).
constexpr int kWriteErrorStatus = 2;

// Opens the result file `name` for writing. nullptr when it cannot be
// created; *why (when given) then holds the reason in a few words.
std::FILE* Result_Open(const char* name, std::string* why = nullptr);
// Flushes and closes a file from Result_Open and puts it under its name.
// false when a write, the close or the rename failed; *why then holds the
// reason and nothing of the result is left under the name.
bool Result_Commit(std::FILE* file, std::string* why);
// Closes and removes an unfinished result; the target is left as it was.
// Any other open file is only closed.
void Result_Discard(std::FILE* file);
