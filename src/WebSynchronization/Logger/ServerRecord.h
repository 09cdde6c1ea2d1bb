#pragma once

// What emptying a published site does with the server transfer log, the
// record of what the server holds.
enum class ServerRecord {
    // The site stays on the same server: every file the record holds there
    // is to be sent again by the next upload, or removed when the new site
    // lacks it.
    Replace,
    // The site goes to another server: the record told of the former one.
    Forget
};
