/*
 * Keeps one process-wide pointer to the latest constructed application, and a destructor clears it
 * only while it still points to that object.
 */
#include "engine/app/Application.h"

namespace engine {

namespace {

Application* runningApplication = nullptr;

}  // namespace

Application::Application() {
    runningApplication = this;
}

Application::~Application() {
    if (runningApplication == this) {
        runningApplication = nullptr;
    }
}

Application* Application::getInstance() {
    return runningApplication;
}

}  // namespace engine
