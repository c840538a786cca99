// Whole-or-nothing result files (see resultfile.h).
#include "globals/resultfile.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>

namespace {

// One result file is open at a time in either program.
std::FILE* open_file = nullptr;
std::string target;     // the file that the result replaces
std::string temporary;  // empty when the target is written in place
int lock_fd = -1;       // a second descriptor of the temporary: it keeps the
                        // lock from the close of the stream to the rename

// What a signal handler removes: prepared before it is armed, so that the
// handler only calls unlink.
char armed_path[PATH_MAX + 16];
volatile sig_atomic_t armed = 0;

const int Stop_Signals[] = {SIGINT, SIGTERM, SIGHUP, SIGPIPE};

extern "C" void On_Stop_Signal(int sig) {
    if (armed) unlink(armed_path);
    // The handler was reset on entry (SA_RESETHAND); the signal stays
    // blocked until the handler returns, then ends the program as usual.
    raise(sig);
}

void Install_Handlers() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    for (int sig : Stop_Signals) {
        struct sigaction old {};
        if (sigaction(sig, nullptr, &old) != 0 || old.sa_handler == SIG_IGN)
            continue;  // an ignored signal (nohup) stays ignored
        struct sigaction sa {};
        sa.sa_handler = On_Stop_Signal;
        sigemptyset(&sa.sa_mask);
        sa.sa_flags = SA_RESETHAND;
        sigaction(sig, &sa, nullptr);
    }
}

// The signals are held while the handler's path changes.
class Held_Signals {
public:
    Held_Signals() {
        sigset_t set;
        sigemptyset(&set);
        for (int sig : Stop_Signals) sigaddset(&set, sig);
        sigprocmask(SIG_BLOCK, &set, &old_);
    }
    ~Held_Signals() { sigprocmask(SIG_SETMASK, &old_, nullptr); }

private:
    sigset_t old_;
};

void Arm(const std::string& path) {
    if (path.size() >= sizeof armed_path) return;  // too long to be created
    Held_Signals held;
    std::memcpy(armed_path, path.c_str(), path.size() + 1);
    armed = 1;
}

void Disarm() {
    Held_Signals held;
    armed = 0;
}

void Clear() {
    open_file = nullptr;
    target.clear();
    temporary.clear();
    if (lock_fd >= 0) close(lock_fd);
    lock_fd = -1;
}

std::string Reason(int err) { return err != 0 ? std::strerror(err) : "write error"; }

// The file that `name` finally names: symbolic links followed, a relative
// link read from the folder of the link. A loop or a broken read ends the
// walk; the open then gives its reason.
std::string Final_Target(const std::string& name) {
    std::string path = name;
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st;
        if (lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
        char link[PATH_MAX];
        const ssize_t n = readlink(path.c_str(), link, sizeof link - 1);
        if (n <= 0) return path;
        link[n] = '\0';
        if (link[0] == '/') {
            path = link;
        } else {
            const std::size_t slash = path.rfind('/');
            path = (slash == std::string::npos ? std::string() : path.substr(0, slash + 1)) + link;
        }
    }
    return path;
}

// Whether an open file is a temporary that a run left behind: a regular file
// of one link, ours, held by no running writer (its lock is now ours), still
// under the name it was opened by, and empty or beginning as our reports do.
bool Take_Over(int fd, const std::string& path, const char* opening) {
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_nlink != 1 ||
        st.st_uid != geteuid())
        return false;
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) return false;  // a run writes it
    // A writer renames its temporary before it lets the lock go: the name
    // may by now hold its result, which is not to be touched.
    struct stat now;
    if (lstat(path.c_str(), &now) != 0 || now.st_dev != st.st_dev || now.st_ino != st.st_ino)
        return false;
    if (st.st_size == 0) return true;
    if (opening == nullptr || *opening == '\0') return false;
    const std::size_t len = std::strlen(opening);
    std::string head(len, '\0');
    return pread(fd, &head[0], len, 0) == static_cast<ssize_t>(len) && head == opening &&
           ftruncate(fd, 0) == 0;
}

// A temporary beside `path`, created (exclusively, so that no file that
// appears in between is truncated) or taken over from a run that left it;
// locked, with the given mode. -1 with *err when none can be had.
int Open_Temporary(const std::string& path, const char* opening, int* err) {
    // A stop signal waits until the temporary is made and its path armed.
    Held_Signals held;
    for (int k = 0; k < 100; ++k) {
        const std::string candidate = path + ".tmp" + (k > 0 ? std::to_string(k) : "");
        int fd = open(candidate.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd >= 0) {
            // Another run may have taken the new file over in between.
            if (flock(fd, LOCK_EX | LOCK_NB) == 0) {
                Arm(candidate);
                temporary = candidate;
                return fd;
            }
            close(fd);
            continue;
        }
        *err = errno;
        if (*err != EEXIST) return -1;
        fd = open(candidate.c_str(), O_RDWR | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0) continue;
        if (Take_Over(fd, candidate, opening)) {
            Arm(candidate);
            temporary = candidate;
            return fd;
        }
        close(fd);
    }
    return -1;
}

// The temporary takes the replaced file's owner (where this process may set
// it) and mode; a new file gets the mode that creating it would have given.
void Copy_Identity(int fd, const struct stat* old) {
    if (old != nullptr) {
        if (old->st_uid != geteuid() || old->st_gid != getegid())
            if (fchown(fd, old->st_uid, old->st_gid) != 0 && fchown(fd, -1, old->st_gid) != 0) {
                // the replacement stays ours: nothing more can be kept
            }
        fchmod(fd, old->st_mode & 07777);
    } else {
        const mode_t mask = umask(0);
        umask(mask);
        fchmod(fd, 0666 & ~mask);
    }
}

}  // namespace

std::FILE* Result_Open(const char* name, std::string* why, const char* opening) {
    if (open_file != nullptr) Result_Discard(open_file);
    Install_Handlers();
    const std::string path = Final_Target(name);
    struct stat st;
    const bool exists = lstat(path.c_str(), &st) == 0;
    const bool regular = exists && S_ISREG(st.st_mode);
    int err = 0;
    std::FILE* f = nullptr;
    if ((!exists && errno == ENOENT) || (regular && st.st_nlink == 1)) {
        const int fd = Open_Temporary(path, opening, &err);
        if (fd >= 0) {
            Copy_Identity(fd, regular ? &st : nullptr);
            lock_fd = dup(fd);
            f = fdopen(fd, "w");
            if (f == nullptr || lock_fd < 0) {
                err = errno;
                if (f != nullptr)
                    std::fclose(f);
                else
                    close(fd);
                unlink(temporary.c_str());
                Disarm();
                f = nullptr;
            }
        } else if (regular && (err == EACCES || err == EPERM || err == EROFS)) {
            // A folder that takes no new file: the file itself may still be
            // writable, and is written in place.
            errno = 0;
            f = std::fopen(path.c_str(), "w");
            err = errno;
        }
    } else {
        // Several hard links, a device, a pipe, a folder, a name the walk
        // could not follow: in place, or the reason why not.
        errno = 0;
        f = std::fopen(exists ? path.c_str() : name, "w");
        err = errno;
    }
    if (f == nullptr) {
        if (why != nullptr) *why = Reason(err);
        Clear();
        return nullptr;
    }
    open_file = f;
    target = path;
    return f;
}

bool Result_Commit(std::FILE* file, std::string* why) {
    if (file == nullptr || file != open_file) {
        if (why != nullptr) *why = "no result file is open";
        return false;
    }
    errno = 0;
    const bool written = std::fflush(file) == 0 && !std::ferror(file);
    int err = errno;
    errno = 0;
    const bool closed = std::fclose(file) == 0;
    if (err == 0) err = errno;
    bool ok = written && closed;
    if (ok && !temporary.empty()) {
        errno = 0;
        ok = std::rename(temporary.c_str(), target.c_str()) == 0;
        err = errno;
    }
    if (!ok && !temporary.empty()) unlink(temporary.c_str());
    if (!ok && why != nullptr) *why = Reason(err);
    Disarm();
    Clear();
    return ok;
}

void Result_Discard(std::FILE* file) {
    if (file == nullptr) return;
    if (file != open_file) {  // not one of ours: nothing to remove
        std::fclose(file);
        return;
    }
    std::fclose(file);
    if (!temporary.empty()) unlink(temporary.c_str());
    Disarm();
    Clear();
}
