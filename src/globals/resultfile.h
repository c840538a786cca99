// Result files are written whole or not at all: a report goes to a temporary
// file beside its target and is renamed over the target only when every
// write and the close succeeded, so a file under the user's name is always a
// complete result, and an earlier file of that name stays until then.
//
// The replacement keeps what the rename would otherwise change: the earlier
// file's mode, and its owner and group where this process may set them. A
// symbolic link stays a link: the temporary lies beside the file the link
// finally names and is renamed onto that file.
//
// Only these cases are written in place, and only they are not atomic (an
// interrupted run leaves the target cut short): a target with more than one
// hard link (a rename would part it from its other names), a writable file
// in a folder where no temporary can be created, and a target that is not a
// regular file (a device or a pipe, which a rename would replace). For them
// only the checks of the writes remain.
//
// The temporary is named <target>.tmp, or .tmp1 to .tmp99 when that name is
// held. While a run writes its temporary it holds an advisory lock on it,
// and SIGINT, SIGTERM, SIGHUP and SIGPIPE remove the temporary before the
// program ends by the signal. A temporary that no running process holds (a
// run killed outright) is taken over by the next run of the same name when
// it is empty or begins as this program's reports begin; any other file of
// such a name is left alone.
#pragma once

#include <cstdio>
#include <string>

// Exit status of a program whose result file could not be written whole
// (0 is a complete run, 1 an input that ended before the dialogue did).
constexpr int kWriteErrorStatus = 2;

// Opens the result file `name` for writing. nullptr when it cannot be
// created; *why (when given) then holds the reason in a few words.
// `opening` is the text every report of the program begins with; a leftover
// temporary that begins with it (or is empty) is taken over.
std::FILE* Result_Open(const char* name, std::string* why = nullptr,
                       const char* opening = nullptr);
// Flushes and closes a file from Result_Open and puts it under its name.
// false when a write, the close or the rename failed; *why then holds the
// reason and nothing of the result is left under the name.
bool Result_Commit(std::FILE* file, std::string* why);
// Closes and removes an unfinished result; the target is left as it was.
// Any other open file is only closed.
void Result_Discard(std::FILE* file);
