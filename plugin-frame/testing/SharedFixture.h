#pragma once
// The fixture a plug-in benchmark's runs share: the real plug-in, loaded and
// brought to the state measured. One at a time, as the plug-in's application
// object is the process's. The benchmark main releases it after the runs: a
// static fixture would be destroyed after the plug-in's own static objects,
// so pmDone would never run and its windows would be torn down half gone.

#include <typeinfo>

class SharedFixture {
public:
    // The fixture of this type made with this argument (Fixture() when there
    // is none); the one held before is released first when either differs.
    template <class Fixture, class... Argument>
    static Fixture& get(Argument... argument)
    {
        static_assert(sizeof...(Argument) <= 1, "at most one argument");
        const long long key = (0LL + ... + static_cast<long long>(argument));
        if (!holds(typeid(Fixture), key)) {
            release();
            hold(
                new Fixture(argument...), [](void* fixture) { delete static_cast<Fixture*>(fixture); }, typeid(Fixture),
                key);
        }
        return *static_cast<Fixture*>(held());
    }

    // Destroys the fixture held, if any.
    static void release();

private:
    static bool holds(const std::type_info& type, long long key);
    static void hold(void* fixture, void (*destroy)(void*), const std::type_info& type, long long key);
    static void* held();
};
