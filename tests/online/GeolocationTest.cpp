/*
 * Checks the location lookup at start-up against a small HTTP server on the same machine. The
 * server must be up before the game starts, because its address goes into the settings file that
 * the game reads. It answers one request on its own thread and keeps the request's text, so a test
 * can check both what the game asked and what it stored in the player's record.
 */
#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fstream>
#include <future>

#include "online/player/IPAddressFinder.h"
#include "support/play/RecordsTest.h"

namespace {

using namespace Kestrane::sail;
using testing::HasSubstr;
using testing::StartsWith;

/// An HTTP server on loopback that answers one request.
class OneAnswerServer {
public:
    // The port is left at zero, so the system picks a free one, and getsockname reads it back for
    // Url. Listening starts before the thread does, so an early connection waits in the queue and
    // is not refused.
    OneAnswerServer(std::string_view status, std::string_view body) : listener_(socket(AF_INET, SOCK_STREAM, 0)) {
        address_.sin_family = AF_INET;
        address_.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address_;
        auto* address = reinterpret_cast<sockaddr*>(&address_);
        EXPECT_TRUE(bind(listener_, address, size) == 0 && listen(listener_, 1) == 0 &&
                    getsockname(listener_, address, &size) == 0);
        const std::string answer =
            fmt::format("HTTP/1.1 {}\r\nContent-Length: {}\r\n\r\n{}", status, body.size(), body);
        // The thread uses this object, which therefore has to stay in place until the answer is
        // done.
        request_ = std::async(std::launch::async, [this, answer] { return Serve(answer); });
    }
    ~OneAnswerServer() {
        // Waits for the thread before the socket is closed, as Serve may still be using it.
        Request();
        close(listener_);
    }

    std::string Url() const { return fmt::format("http://127.0.0.1:{}", ntohs(address_.sin_port)); }

    /// Stops listening, and gives the request if one came.
    const std::string& Request() {
        // Ends an accept that is still waiting, so get() cannot hang when no request came. A
        // shared future can be read repeatedly, so tests may call this more than once.
        shutdown(listener_, SHUT_RDWR);
        return request_.get();
    }

private:
    std::string Serve(const std::string& answer) const {
        const int client = accept(listener_, nullptr, nullptr);
        if (client < 0) return "";
        std::string request;
        // Reads byte by byte up to the blank line that ends the headers. A closed connection or an
        // error ends the loop as well.
        for (char c = 0; !request.ends_with("\r\n\r\n") && recv(client, &c, 1, 0) == 1;) request += c;
        // If the other side has already closed, the flag makes send fail instead of raising a
        // signal that would end the test program.
        send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
        close(client);
        return request;
    }

    int listener_;
    sockaddr_in address_{};
    std::shared_future<std::string> request_;
};

class GeolocationTest : public support::RecordsTest {
protected:
    void StartWith(const OneAnswerServer& service) {
        // The temporary stream is destroyed at the end of this statement, so the file is complete
        // before the game starts.
        std::ofstream(folder.Path() / "settings.json") << R"({"geolocationService": ")" << service.Url() << R"("})";
        Start();
        SignIn();
    }
};

TEST_F(GeolocationTest, TheAnswerGoesWholeIntoThePlayerRecord) {
    const std::string answer = R"({"status":"success","city":"Cowes"})";
    OneAnswerServer service("200 OK", answer);
    StartWith(service);
    if (IPAddressFinder::IPAddress.empty()) GTEST_SKIP() << "this machine's name has no address";
    // The space after the address marks the end of the path, so a longer path would not match.
    EXPECT_THAT(service.Request(), StartsWith("GET /json/" + IPAddressFinder::IPAddress + " "));
    EXPECT_THAT(service.Request(), HasSubstr("Accept: application/json"));
    EXPECT_EQ(MyRecord().Text("IPLocation"), answer);
    EXPECT_EQ(MyRecord().Text("IPAddress"), IPAddressFinder::IPAddress);
}

TEST_F(GeolocationTest, AnErrorPageIsNoLocation) {
    const OneAnswerServer service("503 Service Unavailable", "try later");
    StartWith(service);
    // The fallback tells a missing field from a written one: after an error the field is there,
    // but holds nothing of the page.
    EXPECT_EQ(MyRecord().Text("IPLocation", "absent"), "");
}

}  // namespace
