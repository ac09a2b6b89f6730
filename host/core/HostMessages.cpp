/*
 * Holds the host's message texts in a table keyed by id and builds text from them. It offers
 * printf-style formatting into std::string, %s substitution for table texts, and the system and
 * file error messages.
 */
#include "HostMessages.h"

#include "platform/system/TextEncoding.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

struct MessageEntry {
    int id;
    const char* text;
};

const MessageEntry kMessages[] = {
    {msg::SystemError, "Системная ошибка: "},
    {msg::CannotSetCaption, "Невозможно установить заголовок окна.\r\nСистема сообщает: "},
    {msg::CannotGetWindowClass, "Невозможно получить класс окна.\r\nСистема сообщает: "},
    {msg::CannotCreateMutex, "Невозможно создать объект синхронизации.\r\nСистема сообщает: "},
    {msg::CannotReadSettings, "Невозможно прочитать настройки из '%s'.\r\nПричина: Файл не найден."},
    {msg::CannotLoadLibrary, "Невозможно загрузить бибилиотеку: %s.\r\nСистема сообщает: %s"},
    {msg::ProgramStart, "Запуск программы."},
    {msg::ProgramStop, "Остановка программы.\r\n"},
    {msg::ExitQuestion, "Вы действительно хотите выйти из программы?"},
    {msg::ErrorTitle, "Ошибка"},
    {msg::ConfirmationTitle, "Подтверждение"},
};

}  // namespace

std::string FormatTextList(const char* format, va_list args)
{
    va_list copy;
    va_copy(copy, args);
    // A copy is measured first because vsnprintf uses up a va_list. A size of 0 or less, from an
    // error or empty output, gives an empty string.
    int size = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (size <= 0)
        return {};
    // The extra byte holds the NUL that vsnprintf writes.
    std::vector<char> buffer(std::size_t(size) + 1);
    std::vsnprintf(buffer.data(), buffer.size(), format, args);
    return std::string(buffer.data(), std::size_t(size));
}

std::string LoadMessage(int id)
{
    // A linear search; an unknown id gives an empty string.
    for (const MessageEntry& entry : kMessages)
        if (entry.id == id)
            return entry.text;
    return {};
}

std::string FormatText(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    std::string text = FormatTextList(format, args);
    va_end(args);
    return text;
}

std::string FormatMessage(int id, const std::string& first, const std::string& second)
{
    // The table's texts hold only %s placeholders, filled in order.
    const std::string pattern = LoadMessage(id);
    const std::string* values[] = {&first, &second};
    std::size_t next = 0;
    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // Each "%s" takes first, then second; placeholders past the second are dropped, and a lone
        // '%' is copied. For CannotLoadLibrary this gives the path, then the system text.
        if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] == 's') {
            if (next < 2)
                text += *values[next++];
            ++i;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

std::string SystemErrorMessage(const std::string& operation, const std::string& systemText)
{
    std::string trimmed = systemText;
    // Trailing spaces, tabs, line breaks and dots are removed, so "Access denied.\r\n" becomes
    // "Access denied".
    while (!trimmed.empty() && std::strchr(" \t\r\n.", trimmed.back()))
        trimmed.pop_back();
    return LoadMessage(msg::SystemError) + operation + trimmed;
}

std::string FileErrorMessage(const char* action, const std::string& fileName, const std::string& reason)
{
    // The file name is passed through PrintableText before it goes into the message.
    return FormatText("Не удаётся %s файл \"%s\". %s", action, platform::PrintableText(fileName).c_str(),
                      reason.c_str());
}
