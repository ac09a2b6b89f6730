#pragma once
// Named text settings: an ordered list of name=value lines, read from and
// written to a plain settings file or one section of an INI file.

#include "SettingsLines.h"
#include "platform/ReadWriteLock.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

class tSettings {
public:
    // No real settings file comes near this; a larger plain file is refused.
    static constexpr std::size_t kMaxFileSize = std::size_t(8) << 20;

    explicit tSettings(bool useLock);
    tSettings(const std::string& fileName, bool useLock);
    tSettings(const std::string& fileName, const std::string& section, bool useLock);
    virtual ~tSettings();
    tSettings(const tSettings&) = delete;
    tSettings& operator=(const tSettings&) = delete;

    // An empty name stands for the stored file name.
    void Load(const std::string& fileName = {});
    void Save(const std::string& fileName = {});
    void AssignTo(tSettings& target) const;

    void SetSection(const std::string& section);
    std::string GetSection() const;
    void SetFileName(const std::string& fileName);
    std::string GetFileName() const;

    int GetCount() const;
    std::string GetNameByIndex(int index) const;
    std::string GetSettingByIndex(int index) const;
    void SetSettingByIndex(int index, const std::string& value);
    std::string GetSettingByName(const std::string& name) const;
    // A non-empty value replaces the first line of that name or is appended;
    // an empty value removes the first line of that name.
    void SetSettingByName(const std::string& name, const std::string& value);
    int IndexOfName(const std::string& name) const;
    // Replaces the first line of that name or appends one, also for an
    // empty value; returns the line's index.
    int AddName(const std::string& name, const std::string& value);

protected:
    virtual void Init(bool useLock);
    virtual void Cleanup();

private:
    // The parts below run with the lock already held.
    std::string_view LineAt(int index) const;
    int FindName(const std::string& name) const;
    std::string ValueOf(const std::string& name) const;
    void SetValue(const std::string& name, const std::string& value);
    void LoadPlain(const std::string& fileName);
    void LoadIni(const std::string& fileName);
    void SavePlain(const std::string& fileName) const;
    void SaveIni(const std::string& fileName) const;

    std::unique_ptr<platform::ReadWriteLock> lock_;
    std::string section_;
    std::string fileName_;
    std::unique_ptr<SettingsLines> lines_;
};
