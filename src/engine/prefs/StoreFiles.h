#pragma once
#include <string>
#include <vector>

namespace eng {

// The store file and its side files (the log "-wal", its index "-shm" and a
// rollback "-journal") as names on disk: what is there, what is not the
// store's own, and setting them aside together.
class StoreFiles {
public:
    // Anything at the name, a dangling link included.
    static bool Present(const std::string& name);
    // A link could lead the writes anywhere, and a hard link is another
    // file's data too: both are refused like a foreign file.
    static bool IsLink(const std::string& file, std::string& error);
    // Something at the file's place that is no file (a directory, a named
    // pipe, a device): SQLite could not use it, and reading a pipe could wait
    // for ever.
    static bool IsInTheWay(const std::string& file, std::string& error);
    // A file with something in it that does not start as every SQLite file
    // does is another program's: SQLite is not let near it, so that it cannot
    // clear the log beside it before the two go aside.
    static bool IsForeignFile(const std::string& file, std::string& error);
    // Moves the file (when present) and its side files to "<file>.corrupt-<n>"
    // and the same name with their suffix, the first n none of whose names
    // was ever taken, so that a stale journal is never replayed into the fresh
    // store. A side file that cannot be moved stays, with a warning. Links
    // are moved, not followed. False when the file could not be moved.
    static bool MoveAside(const std::string& file, std::string& aside);
    // A log with no saved data under it would be deleted by SQLite at the
    // fresh start: it is set aside instead, and said.
    static void SetAsideAnOrphanLog(const std::string& file);
    // Which of the file and its side files exist, in that order.
    static std::vector<bool> Existing(const std::string& file);
    // Takes away the regular files among them that were not there `before`
    // (from Existing), so that a start that cannot save leaves every file as
    // it found it.
    static void RemoveCreated(const std::string& file, const std::vector<bool>& before);
};

}  // namespace eng
