/* The embedded PHP engine: one engine per process, one request per script, output captured
 * in memory, every engine error ends the script, and http:// reads go through libcurl with
 * firm time-outs. */
#include "TallvikPhp.h"

#include <curl/curl.h>
#include <stdio.h>
#include <string.h>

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
                                  "register_argc_argv=0\n"
                                  "auto_prepend_file=\n"
                                  "auto_append_file=\n";

static int g_started = 0;
static int g_in_script = 0;
static long g_connect_ms = 15000;
static long g_total_ms = 60000;
static CURL* g_curl = NULL;
static tallvik_php_sink g_sink = NULL;
static void* g_sink_context = NULL;
static void (*g_original_error_cb)(int, zend_string*, const uint32_t, zend_string*) = NULL;

/* ---- the server interface ---- */

static size_t tv_ub_write(const char* str, size_t length) {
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
    if (!g_in_script || EG(bailout) == NULL) {
        g_original_error_cb(type, file, line, message);
        return;
    }
    /* Logged even when "@" silenced it; the captured output never sees it. */
    fprintf(stderr, LOG_PREFIX "error %d: %s in %s on line %u; the script ends\n", type,
            ZSTR_VAL(message), file != NULL ? ZSTR_VAL(file) : "-", line);
    zend_objects_store_mark_destructed(&EG(objects_store));
    zend_bailout();
}

/* ---- http:// through libcurl ---- */

typedef struct {
    php_stream* stream;
} fetch_target;

static size_t write_to_stream(char* data, size_t size, size_t count, void* user) {
    fetch_target* target = (fetch_target*)user;
    return php_stream_write(target->stream, data, size * count);
}

static php_stream* http_open(php_stream_wrapper* wrapper, const char* url, const char* mode,
                             int options, zend_string** opened_path,
                             php_stream_context* context STREAMS_DC) {
    (void)opened_path;
    (void)context;
    if (strpbrk(mode, "awx+") != NULL) {
        php_stream_wrapper_log_error(wrapper, options, "HTTP streams are read-only");
        return NULL;
    }
    if (g_curl == NULL) {
        g_curl = curl_easy_init();
        if (g_curl == NULL) {
            php_stream_wrapper_log_error(wrapper, options, "HTTP client unavailable");
            return NULL;
        }
    }
    fetch_target target = {php_stream_memory_create(TEMP_STREAM_DEFAULT)};
    CURL* curl = g_curl;
    curl_easy_reset(curl);
    curl_easy_setopt(curl, CURLOPT_URL, url);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 20L);
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, g_connect_ms);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, g_total_ms);
    curl_easy_setopt(curl, CURLOPT_USERAGENT, "Tallvik");
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, write_to_stream);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &target);
    CURLcode code = curl_easy_perform(curl);
    if (code != CURLE_OK) {
        php_stream_close(target.stream);
        php_stream_wrapper_log_error(wrapper, options, "%s", curl_easy_strerror(code));
        return NULL;
    }
    php_stream_seek(target.stream, 0, SEEK_SET);
    return target.stream;
}

static const php_stream_wrapper_ops g_http_ops = {
    .stream_opener = http_open,
    .label = "http",
};

static const php_stream_wrapper g_http_wrapper = {
    .wops = &g_http_ops,
    .abstract = NULL,
    .is_url = 1,
};

/* ---- scripts from memory ---- */

typedef struct {
    const char* data;
    size_t length;
    size_t position;
} memory_script;

static ssize_t script_read(void* handle, char* buf, size_t len) {
    memory_script* script = (memory_script*)handle;
    size_t left = script->length - script->position;
    size_t n = len < left ? len : left;
    memcpy(buf, script->data + script->position, n);
    script->position += n;
    return (ssize_t)n;
}

static size_t script_size(void* handle) {
    return ((memory_script*)handle)->length;
}

static void script_close(void* handle) {
    (void)handle;
}

/* ---- the interface ---- */

static int api_start(void) {
    if (g_started) {
        return 0;
    }
    curl_global_init(CURL_GLOBAL_DEFAULT);
    zend_signal_startup();
    sapi_startup(&g_sapi);
    g_sapi.ini_entries = (char*)kIniEntries;
    if (g_sapi.startup(&g_sapi) == FAILURE) {
        sapi_shutdown();
        return -1;
    }
    php_unregister_url_stream_wrapper("http");
    php_register_url_stream_wrapper("http", &g_http_wrapper);
    g_original_error_cb = zend_error_cb;
    zend_error_cb = tallvik_error_cb;
    g_started = 1;
    return 0;
}

static void api_stop(void) {
    if (!g_started) {
        return;
    }
    zend_error_cb = g_original_error_cb;
    php_module_shutdown();
    sapi_shutdown();
    if (g_curl != NULL) {
        curl_easy_cleanup(g_curl);
        g_curl = NULL;
    }
    g_started = 0;
}

static void api_set_timeouts(long connect_ms, long total_ms) {
    g_connect_ms = connect_ms;
    g_total_ms = total_ms;
}

static int api_run(const char* script, size_t length, tallvik_php_sink sink, void* context) {
    if (!g_started) {
        return -1;
    }
    SG(options) |= SAPI_OPTION_NO_CHDIR;
    SG(request_info).request_method = "GET";
    SG(request_info).no_headers = 1;
    if (php_request_startup() == FAILURE) {
        return -1;
    }
    SG(headers_sent) = 1;
    zend_string* name = zend_string_init("max_execution_time", sizeof("max_execution_time") - 1, 0);
    zend_alter_ini_entry_chars(name, "0", 1, PHP_INI_SYSTEM, PHP_INI_STAGE_RUNTIME);
    zend_string_release(name);

    g_sink = sink;
    g_sink_context = context;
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

    g_in_script = 1;
    zend_try {
        php_execute_script(&handle);
    }
    zend_end_try();
    g_in_script = 0;
    zend_destroy_file_handle(&handle);
    php_request_shutdown(NULL);
    g_sink = NULL;
    g_sink_context = NULL;
    return 0;
}

static const tallvik_php_api g_api = {
    .start = api_start,
    .stop = api_stop,
    .set_timeouts = api_set_timeouts,
    .run = api_run,
};

__attribute__((visibility("default"))) const tallvik_php_api* tallvik_php_get_api(void) {
    return &g_api;
}
