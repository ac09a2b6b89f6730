/*
 * Makes the QApplication on the first call and deletes it in the TearDown of a gtest global
 * environment, which runs after all tests and before static destruction.
 */
#include "TestApplication.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <memory>

namespace {

class ApplicationEnvironment : public ::testing::Environment {
public:
    void TearDown() override { application.reset(); }

    int argc = 1;
    // QApplication keeps references to argc and argv, so they live in the environment for as long
    // as the application.
    char name[5] = "test";
    char* argv[2] = {name, nullptr};
    std::unique_ptr<QApplication> application;
};

}  // namespace

QApplication& testApplication()
{
    static ApplicationEnvironment* environment = [] {
        auto* made = new ApplicationEnvironment;
        ::testing::AddGlobalTestEnvironment(made);  // owned by gtest
        return made;
    }();
    // If called after TearDown has deleted it, a new application is made.
    if (!environment->application)
        environment->application = std::make_unique<QApplication>(environment->argc, environment->argv);
    return *environment->application;
}
