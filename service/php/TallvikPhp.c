/* The embedded PHP engine: one engine per process, one request per script, output captured
 * in memory, every engine error ends the script, and http:// and https:// reads go through
 * libcurl with firm time-outs and a size cap. The engine leaves the process's signal handlers
 * and locale as it found them. */
#include "TallvikPhp.h"

#include <curl/curl.h>
#include <locale.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <strings.h>

/* The engine's headers depend on their order: php.h first. */
// clang-format off
#include <main/php.h>
#include <main/SAPI.h>
#include <main/php_main.h>
#include <main/php_variables.h>
#include <main/php_ini.h>
#include <main/php_streams.h>
#include <main/php_memory_streams.h>
#include <Zend/zend_ini.h>
#include <Zend/zend_exceptions.h>
#include <Zend/zend_objects_API.h>
// clang-format on

#define LOG_PREFIX "tallvik php: "

/* The settings the scripts rely on; the machine's php.ini is ignored. */
static const char kIniEntries[] = "display_errors=0\n"
                                  "display_startup_errors=0\n"
                                  "log_errors=1\n"
                                  "error_log=\n"
                                  "html_errors=0\n"
                                  "error_reporting=32767\n"
                                  "allow_url_fopen=1\n"
                                  "output_buffering=0\n"
                                  "implicit_flush=0\n"
                                  "max_execution_time=0\n"
                                  "memory_limit=256M\n"
                                  "register_argc_argv=0\n"
                                  "auto_prepend_file=\n"
                                  "auto_append_file=\n"
                                  /* The scripts read replies over http alone: no file on disk
                                     is theirs to open, and no program theirs to start. */
                                  "open_basedir=/nonexistent/tallvik-scripts-read-no-files\n"
                                  "disable_functions=exec,passthru,shell_exec,system,proc_open,"
                                  "popen,pcntl_exec,putenv\n";

// Set only by a successful api_start and cleared by api_stop; a second start does nothing, and run
// refuses to work until this is set.
static int g_started = 0;
// 1 only while php_execute_script runs inside api_run's zend_try; tallvik_error_cb ends the script
// only then.
static int g_in_script = 0;
// The time-outs and size cap of every fetch; api_set_limits replaces them whole, and later fetches
// use the new values.
static tallvik_php_limits g_limits = {15000, 60000, 4u << 20};
/* The request headers of the network the scripts fetch from; NULL for none. */
static struct curl_slist* g_headers = NULL;
// When set, consulted for every http(s) open before the network; api_set_reply_source sets both it
// and its context.
static tallvik_php_reply_source g_reply_source = NULL;
static void* g_reply_context = NULL;
// Set only for the length of one api_run; on_progress polls it during each libcurl transfer.
static tallvik_php_cancel g_cancel = NULL;
static void* g_cancel_context = NULL;
// The reason the last open failed, emptied when a run starts; api_fetch_error hands it out.
static char g_fetch_error[CURL_ERROR_SIZE + 64];
// One libcurl handle, made by the first network fetch, reset before each fetch and freed in
// api_stop.
static CURL* g_curl = NULL;
static tallvik_php_sink g_sink = NULL;
static void* g_sink_context = NULL;
// The engine's own error callback, saved in api_start, used outside scripts and put back in
// api_stop.
static void (*g_original_error_cb)(int, zend_string*, const uint32_t, zend_string*) = NULL;

/* ---- the server interface ---- */

static size_t tv_ub_write(const char* str, size_t length) {
    // Output with no sink is dropped; the full length is reported either way, so the engine never
    // sees a failed write.
    if (g_sink != NULL) {
        g_sink(g_sink_context, str, length);
    }
    return length;
}

static void tv_flush(void* server_context) {
    (void)server_context;
}

static int tv_send_headers(sapi_headers_struct* headers) {
    (void)headers;
    return SAPI_HEADER_SENT_SUCCESSFULLY;
}

static char* tv_read_cookies(void) {
    return NULL;
}

static void tv_register_variables(zval* track_vars_array) {
    (void)track_vars_array;
}

static void tv_log_message(const char* message, int syslog_type) {
    (void)syslog_type;
    fprintf(stderr, LOG_PREFIX "%s\n", message);
}

static int tv_startup(sapi_module_struct* module) {
    return php_module_startup(module, NULL) == SUCCESS ? SUCCESS : FAILURE;
}

// php_ini_ignore and php_ini_ignore_cwd keep every php.ini out; the settings come from
// kIniEntries, which api_start places in ini_entries.
static sapi_module_struct g_sapi = {
    .name = "embed",
    .pretty_name = "Tallvik embedded PHP",
    .startup = tv_startup,
    .shutdown = php_module_shutdown_wrapper,
    .ub_write = tv_ub_write,
    .flush = tv_flush,
    .sapi_error = php_error,
    .send_headers = tv_send_headers,
    .read_cookies = tv_read_cookies,
    .register_server_variables = tv_register_variables,
    .log_message = tv_log_message,
    .php_ini_ignore = 1,
    .php_ini_ignore_cwd = 1,
    .phpinfo_as_text = 1,
};

/* ---- every error ends the script ---- */

static void tallvik_error_cb(int type, zend_string* file, const uint32_t line,
                             zend_string* message) {
    // Outside a script, or with no zend_try to jump back to, the engine's own handling applies.
    if (!g_in_script || EG(bailout) == NULL) {
        g_original_error_cb(type, file, line, message);
        return;
    }
    /* Logged even when "@" silenced it; the captured output never sees it. */
    fprintf(stderr, LOG_PREFIX "error %d: %s in %s on line %u; the script ends\n", type,
            ZSTR_VAL(message), file != NULL ? ZSTR_VAL(file) : "-", line);
    // Marks every object as destructed, so no script destructor runs while the request shuts down
    // after the jump.
    zend_objects_store_mark_destructed(&EG(objects_store));
    // Jumps back to the zend_try in api_run, which then goes on with the request's shutdown.
    zend_bailout();
}

/* ---- http:// and https:// through libcurl ---- */

typedef struct {
    php_stream* stream;
    size_t received;
    int oversized;
} fetch_target;

static size_t write_to_stream(char* data, size_t size, size_t count, void* user) {
    fetch_target* target = (fetch_target*)user;
    size_t length = size * count;
    // Written as a subtraction so that received + length cannot wrap: with a cap of 100 bytes, 90
    // received and a 20-byte chunk, 20 > 10 marks the reply oversized.
    if (length > g_limits.max_reply_bytes - target->received) {
        target->oversized = 1;
        return 0; /* ends the transfer with a write error */
    }
    target->received += length;
    return php_stream_write(target->stream, data, length);
}

static int on_progress(void* user, curl_off_t dltotal, curl_off_t dlnow, curl_off_t ultotal,
                       curl_off_t ulnow) {
    (void)user;
    (void)dltotal;
    (void)dlnow;
    (void)ultotal;
    (void)ulnow;
    // A nonzero return makes libcurl abort the transfer with CURLE_ABORTED_BY_CALLBACK, which
    // http_open reports as "cancelled".
    return g_cancel != NULL && g_cancel(g_cancel_context) ? 1 : 0;
}

static php_stream* http_open(php_stream_wrapper* wrapper, const char* url, const char* mode,
                             int options, zend_string** opened_path,
                             php_stream_context* context STREAMS_DC) {
    (void)opened_path;
    (void)context;
    // Modes that ask for append, write, exclusive create or update are refused; "r" and "rb" pass.
    if (strpbrk(mode, "awx+") != NULL) {
        php_stream_wrapper_log_error(wrapper, options, "HTTP streams are read-only");
        return NULL;
    }
    if (g_reply_source != NULL) {
        const char* body = NULL;
        size_t length = 0;
        const char* error = NULL;
        // A nonzero return means the source answers this URL: an error text fails the open, or
        // else its body, within the size cap, is served from memory. A zero return falls through
        // to the network.
        if (g_reply_source(g_reply_context, url, &body, &length, &error)) {
            if (error != NULL && error[0] != '\0') {
                snprintf(g_fetch_error, sizeof g_fetch_error, "%s", error);
                php_stream_wrapper_log_error(wrapper, options, "%s", g_fetch_error);
                return NULL;
            }
            if (length > g_limits.max_reply_bytes) {
                snprintf(g_fetch_error, sizeof g_fetch_error, "reply larger than %zu bytes", g_limits.max_reply_bytes);
                php_stream_wrapper_log_error(wrapper, options, "%s", g_fetch_error);
                return NULL;
            }
            php_stream* stream = php_stream_memory_create(TEMP_STREAM_DEFAULT);
            php_stream_write(stream, body, length);
            // Rewound so the script reads from the first byte.
            php_stream_seek(stream, 0, SEEK_SET);
            return stream;
        }
    }
    if (g_curl == NULL) {
        g_curl = curl_easy_init();
        if (g_curl == NULL) {
            snprintf(g_fetch_error, sizeof g_fetch_error, "HTTP client unavailable");
            php_stream_wrapper_log_error(wrapper, options, "%s", g_fetch_error);
            return NULL;
        }
    }
    char detail[CURL_ERROR_SIZE] = "";
    fetch_target target = {php_stream_memory_create(TEMP_STREAM_DEFAULT), 0, 0};
    CURL* curl = g_curl;
    // Clears every option of the previous fetch, among them the pointers to that fetch's target
    // and error buffer.
    curl_easy_reset(curl);
    curl_easy_setopt(curl, CURLOPT_URL, url);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    /* A few redirects, and never from https down to http. */
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, strncasecmp(url, "https:", 6) == 0 ? "https" : "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    // An HTTP status of 400 or more fails the fetch rather than handing the error page to the
    // script.
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    // libcurl then uses no signals, so the process's handlers stay untouched during a fetch.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // NULL sends no extra headers.
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, g_headers);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, g_limits.connect_ms);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, g_limits.total_ms);
    curl_easy_setopt(curl, CURLOPT_USERAGENT, "Tallvik");
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, detail);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, write_to_stream);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &target);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, on_progress);
    // Without this the progress callback never runs, and cancellation has no effect.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    CURLcode code = curl_easy_perform(curl);
    if (code != CURLE_OK) {
        // Oversized is checked first, since a reply cut at the cap also ends with a write error;
        // then comes cancellation; then libcurl's own text, or the code's generic text when that
        // buffer stayed empty.
        if (target.oversized) {
            snprintf(g_fetch_error, sizeof g_fetch_error, "reply larger than %zu bytes",
                     g_limits.max_reply_bytes);
        } else if (code == CURLE_ABORTED_BY_CALLBACK) {
            snprintf(g_fetch_error, sizeof g_fetch_error, "cancelled");
        } else {
            snprintf(g_fetch_error, sizeof g_fetch_error, "%s",
                     detail[0] != '\0' ? detail : curl_easy_strerror(code));
        }
        // On failure the stream is closed here; on success the caller owns it.
        php_stream_close(target.stream);
        php_stream_wrapper_log_error(wrapper, options, "%s", g_fetch_error);
        return NULL;
    }
    php_stream_seek(target.stream, 0, SEEK_SET);
    return target.stream;
}

static const php_stream_wrapper_ops g_http_ops = {
    .stream_opener = http_open,
    .label = "http",
};

static php_stream_wrapper g_http_wrapper = {
    .wops = &g_http_ops,
    .abstract = NULL,
    .is_url = 1,
};

/* Only our own reader stays: the scripts read http(s) and nothing else. */
static void install_wrappers(void) {
    // Unregistering changes the table being walked, so each pass removes one string-keyed wrapper
    // and starts over, until a pass finds none. The name is copied because it is freed along with
    // its own entry. Afterwards http and https are the only schemes, and both are served by
    // http_open.
    HashTable* wrappers = php_stream_get_url_stream_wrappers_hash_global();
    zend_string* name;
    int removed;
    do {
        removed = 0;
        ZEND_HASH_FOREACH_STR_KEY(wrappers, name) {
            if (name != NULL) {
                zend_string* copy = zend_string_copy(name);
                php_unregister_url_stream_wrapper(ZSTR_VAL(copy));
                zend_string_release(copy);
                removed = 1;
                break;
            }
        }
        ZEND_HASH_FOREACH_END();
    } while (removed);
    php_register_url_stream_wrapper("http", &g_http_wrapper);
    php_register_url_stream_wrapper("https", &g_http_wrapper);
}

/* ---- the process's state, kept as the program set it ---- */

static const int kEngineSignals[] = {SIGHUP,  SIGINT,  SIGQUIT, SIGTERM,  SIGUSR1,
                                     SIGUSR2, SIGPROF, SIGALRM, SIGVTALRM};
#define SIGNAL_COUNT (sizeof kEngineSignals / sizeof kEngineSignals[0])

typedef struct {
    struct sigaction actions[SIGNAL_COUNT];
    // A copy of the locale name, owned until restore_process_state frees it.
    char* locale;
} process_state;

static void save_process_state(process_state* state) {
    for (size_t i = 0; i < SIGNAL_COUNT; ++i) {
        // A NULL new action only reads the current handler.
        sigaction(kEngineSignals[i], NULL, &state->actions[i]);
    }
    const char* locale = setlocale(LC_ALL, NULL);
    // Copied because the text that setlocale returns may be overwritten by a later call.
    state->locale = locale != NULL ? strdup(locale) : NULL;
}

// Frees the saved locale, so each save must pair with exactly one restore.
static void restore_process_state(process_state* state) {
    for (size_t i = 0; i < SIGNAL_COUNT; ++i) {
        sigaction(kEngineSignals[i], &state->actions[i], NULL);
    }
    if (state->locale != NULL) {
        setlocale(LC_ALL, state->locale);
        free(state->locale);
        state->locale = NULL;
    }
}

/* ---- scripts from memory ---- */

typedef struct {
    const char* data;
    size_t length;
    size_t position;
} memory_script;

static ssize_t script_read(void* handle, char* buf, size_t len) {
    memory_script* script = (memory_script*)handle;
    // Copies at most what is left; 0 at the end tells the engine the script is over.
    size_t left = script->length - script->position;
    size_t n = len < left ? len : left;
    memcpy(buf, script->data + script->position, n);
    script->position += n;
    return (ssize_t)n;
}

static size_t script_size(void* handle) {
    return ((memory_script*)handle)->length;
}

// Does nothing: the script's text belongs to api_run's caller.
static void script_close(void* handle) {
    (void)handle;
}

/* ---- the interface ---- */

static int api_start(void) {
    if (g_started) {
        return 0;
    }
    process_state state;
    // Saved before libcurl and the engine start and restored on both exits, so neither leaves
    // changed signal handlers or a changed locale behind.
    save_process_state(&state);
    curl_global_init(CURL_GLOBAL_DEFAULT);
    zend_signal_startup();
    sapi_startup(&g_sapi);
    // Must be set before the module startup below, which reads these settings.
    g_sapi.ini_entries = (char*)kIniEntries;
    if (g_sapi.startup(&g_sapi) == FAILURE) {
        sapi_shutdown();
        restore_process_state(&state);
        return -1;
    }
    install_wrappers();
    // Swapped in only after startup, so errors during startup take the engine's own path.
    g_original_error_cb = zend_error_cb;
    zend_error_cb = tallvik_error_cb;
    g_started = 1;
    restore_process_state(&state);
    return 0;
}

static void api_set_headers(const char* const* lines, size_t count);

static void api_stop(void) {
    // The headers are freed even when the engine never started.
    api_set_headers(NULL, 0);
    if (!g_started) {
        return;
    }
    process_state state;
    save_process_state(&state);
    // Put back before shutdown, so errors during shutdown take the engine's own path.
    zend_error_cb = g_original_error_cb;
    php_module_shutdown();
    sapi_shutdown();
    restore_process_state(&state);
    if (g_curl != NULL) {
        curl_easy_cleanup(g_curl);
        g_curl = NULL;
    }
    g_started = 0;
}

static void api_set_headers(const char* const* lines, size_t count) {
    // Replaces the whole list; NULL or a count of 0 leaves no headers, and freeing a NULL list
    // does nothing.
    curl_slist_free_all(g_headers);
    g_headers = NULL;
    for (size_t i = 0; i < count; ++i) {
        struct curl_slist* more = curl_slist_append(g_headers, lines[i]);
        if (more == NULL) {
            break; /* out of memory: the headers so far */
        }
        g_headers = more;
    }
}

static void api_set_reply_source(tallvik_php_reply_source source, void* context) {
    g_reply_source = source;
    g_reply_context = context;
}

static void api_set_limits(const tallvik_php_limits* limits) {
    g_limits = *limits;
}

static const char* api_fetch_error(void) {
    return g_fetch_error;
}

static int api_run(const char* script, size_t length, tallvik_php_sink sink, void* context,
                   tallvik_php_cancel cancel, void* cancel_context) {
    if (!g_started) {
        return -1;
    }
    // Emptied so that api_fetch_error reports only failures of this run.
    g_fetch_error[0] = '\0';
    process_state state;
    save_process_state(&state);
    // The engine does not change the working directory to the script's.
    SG(options) |= SAPI_OPTION_NO_CHDIR;
    SG(request_info).request_method = "GET";
    SG(request_info).no_headers = 1;
    if (php_request_startup() == FAILURE) {
        restore_process_state(&state);
        return -1;
    }
    // Counted as sent, so the engine tries no header output; tv_send_headers discards headers
    // anyway.
    SG(headers_sent) = 1;
    zend_string* name = zend_string_init("max_execution_time", sizeof("max_execution_time") - 1, 0);
    // The request's own max_execution_time is forced to 0, so the engine sets no timer over the
    // script.
    zend_alter_ini_entry_chars(name, "0", 1, PHP_INI_SYSTEM, PHP_INI_STAGE_RUNTIME);
    zend_string_release(name);

    // Live only for this run; cleared after the request's shutdown.
    g_sink = sink;
    g_sink_context = context;
    g_cancel = cancel;
    g_cancel_context = cancel_context;
    // Lives in this stack frame, which outlasts every read through the handle and the handle's
    // destruction.
    memory_script source = {script, length, 0};
    zend_file_handle handle;
    zend_stream_init_filename(&handle, "tallvik-request");
    handle.type = ZEND_HANDLE_STREAM;
    handle.handle.stream.handle = &source;
    handle.handle.stream.isatty = 0;
    handle.handle.stream.reader = script_read;
    handle.handle.stream.fsizer = script_size;
    handle.handle.stream.closer = script_close;
    handle.primary_script = 1;
    /* A path of its own keeps the engine from resolving the name against the file system. */
    handle.opened_path = zend_string_init("tallvik-request", sizeof("tallvik-request") - 1, 0);

    // Raised only around execution, so errors during the request's shutdown take the engine's own
    // path.
    g_in_script = 1;
    zend_try {
        php_execute_script(&handle);
    }
    zend_end_try();
    g_in_script = 0;
    // Reached after a normal end and after a bailout alike.
    zend_destroy_file_handle(&handle);
    php_request_shutdown(NULL);
    g_sink = NULL;
    g_sink_context = NULL;
    g_cancel = NULL;
    g_cancel_context = NULL;
    restore_process_state(&state);
    // Returns 0 also when an error ended the script; what happened shows in its output and in
    // api_fetch_error.
    return 0;
}

static const tallvik_php_api g_api = {
    .start = api_start,
    .stop = api_stop,
    .set_limits = api_set_limits,
    .set_headers = api_set_headers,
    .set_reply_source = api_set_reply_source,
    .run = api_run,
    .fetch_error = api_fetch_error,
};

// Exported from the shared library whatever its default visibility; every other function here is
// static and is reached only through this table.
__attribute__((visibility("default"))) const tallvik_php_api* tallvik_php_get_api(void) {
    return &g_api;
}
