/* The binding between the program and the embedded PHP engine. It lives in its own shared
 * module, loaded at start-up, so that a missing engine library is reported instead of keeping
 * the program from starting. Plain C, so the module and the program need not share a C++ ABI.
 * Every call is made from the one thread that owns the engine. */
#ifndef TALLVIK_PHP_H
#define TALLVIK_PHP_H

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef void (*tallvik_php_sink)(void* context, const char* bytes, size_t length);
/* Asked while a fetch runs; nonzero stops it. */
typedef int (*tallvik_php_cancel)(void* context);
/* Replies fetched beforehand: for a URL it knows, sets the body (or the reason the fetch
 * failed, non-empty) and returns nonzero; the script then reads that instead of the network. */
typedef int (*tallvik_php_reply_source)(void* context, const char* url, const char** body,
                                        size_t* length, const char** error);

typedef struct tallvik_php_limits {
    long connect_ms;        /* connecting to a server */
    long total_ms;          /* one whole fetch */
    size_t max_reply_bytes; /* one reply; a larger one is a failed fetch */
} tallvik_php_limits;

typedef struct tallvik_php_api {
    /* Starts the engine once for the process; 0 on success. */
    int (*start)(void);
    /* Stops it; nothing runs afterwards. */
    void (*stop)(void);
    void (*set_limits)(const tallvik_php_limits* limits);
    /* Runs one script held in memory as one request; every byte the script writes goes to
     * the sink. Returns 0 when the request ran (whether or not the script ended on an error). */
    int (*run)(const char* script, size_t length, tallvik_php_sink sink, void* context,
               tallvik_php_cancel cancel, void* cancel_context);
    /* Why the last http(s) fetch of the last run failed; "" when none did. */
    const char* (*fetch_error)(void);
    /* The request header lines every later fetch sends ("Name: value"); count 0 for none.
     * The lines are copied. */
    void (*set_headers)(const char* const* lines, size_t count);
    /* Where the next runs' fetches look first; NULL for the network alone. */
    void (*set_reply_source)(tallvik_php_reply_source source, void* context);
} tallvik_php_api;

#define TALLVIK_PHP_API_SYMBOL "tallvik_php_get_api"
typedef const tallvik_php_api* (*tallvik_php_get_api_fn)(void);

#ifdef __cplusplus
}
#endif

#endif
