#pragma once

// Initializes libcurl for the whole process while it lives: main creates one
// before any transfer and destroys it last, when no transfer runs any more.
class QtCurlInitializer
{
public:
    QtCurlInitializer();
    ~QtCurlInitializer();
    QtCurlInitializer(const QtCurlInitializer &) = delete;
    QtCurlInitializer &operator=(const QtCurlInitializer &) = delete;

    bool isReady() const { return mReady; }

private:
    bool mReady = false;
};
