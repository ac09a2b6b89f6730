#pragma once
// The host's exception kinds: every host failure carries a message text.

#include <stdexcept>
#include <string>

// A failure of the host, shown to the user when it escapes start-up.
class EHostError : public std::runtime_error {
public:
    explicit EHostError(const std::string& message) : std::runtime_error(message) {}
};

// A file that cannot be opened, created or written.
class EFileError : public EHostError {
public:
    using EHostError::EHostError;
};

// An index outside a list's bounds.
class EListIndexError : public EHostError {
public:
    using EHostError::EHostError;
};

// Ends start-up without showing anything.
class ESilentAbort : public EHostError {
public:
    using EHostError::EHostError;
};
