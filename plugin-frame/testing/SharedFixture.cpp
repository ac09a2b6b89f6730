/*
 * Holds one fixture with its deleter, its type and its argument key, so that get can reuse it or
 * replace it.
 */
#include "SharedFixture.h"

namespace {

struct Held {
    void* fixture = nullptr;
    void (*destroy)(void*) = nullptr;
    const std::type_info* type = nullptr;
    long long key = 0;
};

Held current;

}  // namespace

void SharedFixture::release()
{
    if (current.fixture)
        current.destroy(current.fixture);
    // The reset after destroy makes a second release do nothing.
    current = Held{};
}

bool SharedFixture::holds(const std::type_info& type, long long key)
{
    // Types are compared by their type_info values, not their addresses.
    return current.fixture && *current.type == type && current.key == key;
}

void SharedFixture::hold(void* fixture, void (*destroy)(void*), const std::type_info& type, long long key)
{
    current = Held{fixture, destroy, &type, key};
}

void* SharedFixture::held()
{
    return current.fixture;
}
