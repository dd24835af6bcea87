/*
 * Serves exact reads at absolute offsets from an open file or an in-memory buffer behind one
 * struct. Opening or wrapping fills in the size, the range check tests against it, and a read then
 * either copies from memory or reads the descriptor. Closing resets the struct, so a second close
 * does nothing.
 */
#include "resfile/file_source.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

bool OpenFileSource(const std::string& path, FileSource& source)
{
    int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return false;
    struct stat info;
    if (fstat(descriptor, &info) != 0 || !S_ISREG(info.st_mode)) {
        close(descriptor);
        return false;
    }
    source = FileSource{};
    source.descriptor = descriptor;
    source.size = static_cast<uint64_t>(info.st_size);
    return true;
}

FileSource MemorySource(std::vector<uint8_t> bytes)
{
    FileSource source;
    source.size = bytes.size();
    source.memory = std::move(bytes);
    source.inMemory = true;
    return source;
}

void CloseFileSource(FileSource& source)
{
    if (source.descriptor >= 0) close(source.descriptor);
    source = FileSource{};
}

bool SourceRangeFits(const FileSource& source, uint64_t offset, uint64_t size)
{
    // The subtraction cannot wrap because the offset is checked first; adding offset and size
    // could. With 100 bytes, offset 90 and size 20 fail because 20 > 10.
    return offset <= source.size && size <= source.size - offset;
}

bool ReadSourceBytes(const FileSource& source, uint64_t offset, size_t size, uint8_t* out)
{
    if (!SourceRangeFits(source, offset, size)) return false;
    if (size == 0) return true;
    if (source.inMemory) {
        std::memcpy(out, source.memory.data() + offset, size);
        return true;
    }
    if (source.descriptor < 0) return false;
    size_t done = 0;
    while (done < size) {
        // A read may return fewer bytes than asked, so the loop resumes at offset + done. The
        // descriptor's own file position is neither used nor moved.
        ssize_t got = pread(source.descriptor, out + done, size - done, static_cast<off_t>(offset + done));
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return false;  // the file shrank under us, or the disk failed
        done += static_cast<size_t>(got);
    }
    return true;
}
