#include "engine/app/Application.h"

namespace engine {

namespace {

Application* runningApplication = nullptr;
GLContextAttrs contextAttrs;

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

void Application::setGLContextAttrs(const GLContextAttrs& attrs) {
    contextAttrs = attrs;
}

GLContextAttrs Application::getGLContextAttrs() {
    return contextAttrs;
}

}  // namespace engine
