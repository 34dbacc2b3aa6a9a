// Any bytes as a server's whole answer to the window's HTTP client (status line, headers,
// chunking, a body cut short or larger than allowed): every outcome is a response, ok with a
// body within the limit or failed with a reason, never a crash or a hang.
#include "platform/THttpClient.h"

#include "../../RawReplyServer.h"

#include <cstdint>
#include <cstdlib>

using namespace tallvik;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    static fuzz::TRawReplyServer server;
    static platform::THttpClient client(platform::THttpClient::Options{2000, 2000, 64 * 1024});
    server.SetReply(std::string(reinterpret_cast<const char*>(bytes), size));
    platform::THttpClient::Response response = client.Get(server.Url() + "/page").get();
    bool success = response.status >= 200 && response.status <= 299;
    if ((response.Ok() && !success) || response.body.size() > 64 * 1024) {
        std::abort();
    }
    return 0;
}
