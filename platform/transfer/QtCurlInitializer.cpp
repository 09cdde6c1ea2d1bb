/*
 * Sets up libcurl's global state on construction and releases it on destruction if the setup
 * succeeded; a failed setup is logged.
 */
#include "QtCurlInitializer.h"

#include "LogRecord.h"

#include <curl/curl.h>

QtCurlInitializer::QtCurlInitializer()
{
    const CURLcode code = curl_global_init(CURL_GLOBAL_DEFAULT);
    mReady = code == CURLE_OK;
    if (!mReady)
        LOG_RECORD(LogRecord::Failure) << "curl_global_init failed: " << curl_easy_strerror(code);
}

QtCurlInitializer::~QtCurlInitializer()
{
    if (mReady)
        curl_global_cleanup();
}
