#include <algorithm>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include <securec.h>

namespace {

errno_t CheckRoom(const void* destination, size_t destinationSize, size_t count)
{
    if (destination == nullptr) {
        return EINVAL;
    }
    return destinationSize == 0 || count > destinationSize ? ERANGE : EOK;
}

__attribute__((format(printf, 3, 0))) int Print(char* destination, size_t room, const char* format,
                                                va_list arguments)
{
    if (destination == nullptr || room == 0) {
        return -1;
    }
    const int length = vsnprintf(destination, room, format, arguments);
    return static_cast<size_t>(length) < room ? length : -1;
}

}  // namespace

errno_t memcpy_s(void* destination, size_t destinationSize, const void* source, size_t count)
{
    const errno_t error = source == nullptr ? EINVAL : CheckRoom(destination, destinationSize, count);
    if (error == EOK) {
        memmove(destination, source, count);
    }
    return error;
}

errno_t memset_s(void* destination, size_t destinationSize, int value, size_t count)
{
    const errno_t error = CheckRoom(destination, destinationSize, count);
    if (error == EOK) {
        memset(destination, value, count);
    }
    return error;
}

errno_t strcat_s(char* destination, size_t destinationSize, const char* source)
{
    if (destination == nullptr || source == nullptr) {
        return EINVAL;
    }
    const size_t used = strnlen(destination, destinationSize);
    return memcpy_s(destination + used, destinationSize - used, source, strlen(source) + 1);
}

int sprintf_s(char* destination, size_t destinationSize, const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    const int length = Print(destination, destinationSize, format, arguments);
    va_end(arguments);
    return length;
}

int snprintf_s(char* destination, size_t destinationSize, size_t count, const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    const int length = Print(destination, std::min(destinationSize, count + 1), format, arguments);
    va_end(arguments);
    return length;
}

int sscanf_s(const char* text, const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    const int parsed = vsscanf(text, format, arguments);
    va_end(arguments);
    return parsed;
}
