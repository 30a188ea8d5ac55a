#include "server/HttpServer.h"

#include <fmt/core.h>

#include <atomic>
#include <deque>
#include <list>
#include <optional>
#include <thread>
#include <unordered_map>
#include <utility>  // before Asio, which uses it without including it

#include <boost/asio/ssl.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>

#include "services/SteadyClock.h"
#include "services/documents/DocumentJson.h"

namespace server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using asio::ip::tcp;
using services::Outcome;
using namespace std::chrono_literals;

using TlsStream = beast::ssl_stream<beast::tcp_stream>;

/// Also the most writes that can share one commit.
constexpr std::size_t workerCount = 24;
/// The most that one address's requests may take at once, so that however many of them it sends, and however much
/// each asks, other addresses find workers free. The rest wait in the order in which they came.
constexpr int workersPerAddress = workerCount / 4;
constexpr std::size_t maxConnections = 8192;
constexpr int maxConnectionsPerAddress = 512;
constexpr std::size_t readBufferBytes = 32 * 1024;
/// For a whole request to arrive, counted from the connection's start or its last answer. A game that finds its
/// connection closed opens another.
constexpr auto requestTimeout = 5s;
/// For an answer to be taken.
constexpr auto transferTimeout = 30s;
/// Clients wait eight seconds. A request that has queued this long is turned away, rather than carried out unheard.
constexpr double longestQueueSeconds = 3;

/// A connection that waits for a request, and can be closed to make room for another from its address.
class Waiting {
public:
    virtual void Close() = 0;

protected:
    ~Waiting() = default;
};

/// A connection with a request for a worker.
class Asking {
public:
    /// Hands the request to a worker, or answers it at once when the server is stopping.
    virtual void Serve() = 0;

protected:
    ~Asking() = default;
};

/// The requests of one address that workers carry out, and those that wait for their turn.
struct Share {
    int working = 0;
    std::deque<std::shared_ptr<Asking>> waiting = {};
};

/// What the connections of one server share. Only the listener's thread uses it.
struct Shared {
    HttpServer::Handler handler;
    std::atomic<bool> stopping = false;
    std::size_t connections = 0;
    std::unordered_map<std::string, int> connectionsByAddress = {};
    /// Oldest first.
    std::unordered_map<std::string, std::list<Waiting*>> waitingByAddress = {};
    /// Only of addresses with requests under way.
    std::unordered_map<std::string, Share> shares = {};

    /// Serves the request now, or once the address has a worker to spare.
    void Ask(const std::string& address, std::shared_ptr<Asking> asking) {
        Share& share = shares[address];
        if (share.working == workersPerAddress) return share.waiting.push_back(std::move(asking));
        ++share.working;
        asking->Serve();
    }

    /// After one of the address's requests has been answered, which frees its worker for the next.
    void Answered(const std::string& address) {
        const auto found = shares.find(address);
        Share& share = found->second;
        if (share.waiting.empty()) {
            if (--share.working == 0) shares.erase(found);
            return;
        }
        const std::shared_ptr<Asking> next = std::move(share.waiting.front());
        share.waiting.pop_front();
        next->Serve();
    }
};

/// One client's connection. It lives for as long as an operation on it is under way.
template <class Stream>
class Connection final : public Waiting, public Asking, public std::enable_shared_from_this<Connection<Stream>> {
public:
    template <class... StreamArguments>
    Connection(Shared& shared, asio::thread_pool& workers, std::string address, StreamArguments&&... arguments)
        : shared_(shared),
          workers_(workers),
          address_(std::move(address)),
          stream_(std::forward<StreamArguments>(arguments)...) {
        ++shared_.connections;
        ++shared_.connectionsByAddress[address_];
    }

    ~Connection() {
        StopWaiting();
        --shared_.connections;
        if (--shared_.connectionsByAddress[address_] == 0) shared_.connectionsByAddress.erase(address_);
    }

    void Start() {
        if constexpr (std::is_same_v<Stream, TlsStream>) {
            RestartTimeout(requestTimeout);
            stream_.async_handshake(asio::ssl::stream_base::server,
                                    [self = this->shared_from_this()](beast::error_code error) {
                                        if (!error) self->Read();
                                    });
        } else {
            Read();
        }
    }

    void Close() override {
        StopWaiting();
        beast::get_lowest_layer(stream_).close();
    }

    void Serve() override {
        // Once the workers have stopped, what waited for them is turned away.
        if (shared_.stopping) return Answer(Response::Of({Outcome::Unavailable, "the server is stopping"}));
        asio::post(workers_, [self = this->shared_from_this()]() mutable { self->Answer(self->Handle()); });
    }

private:
    void RestartTimeout(std::chrono::seconds timeout) { beast::get_lowest_layer(stream_).expires_after(timeout); }

    void Read() {
        parser_.emplace();
        parser_->body_limit(services::api::maxRequestBytes);
        RestartTimeout(requestTimeout);
        auto& waiting = shared_.waitingByAddress[address_];
        waitingAt_ = waiting.insert(waiting.end(), this);
        http::async_read(
            stream_, buffer_, *parser_,
            [self = this->shared_from_this()](beast::error_code error, std::size_t) { self->OnRead(error); });
    }

    void StopWaiting() {
        if (!waitingAt_) return;
        const auto waiting = shared_.waitingByAddress.find(address_);
        waiting->second.erase(*waitingAt_);
        if (waiting->second.empty()) shared_.waitingByAddress.erase(waiting);
        waitingAt_.reset();
    }

    void OnRead(beast::error_code error) {
        StopWaiting();
        if (error == http::error::end_of_stream) return;
        if (error.category() == make_error_code(http::error::body_limit).category()) {
            return Write(Response::Of({Outcome::Invalid, error.message()}), false);
        }
        if (error) return;
        if (shared_.stopping) return Write(Response::Of({Outcome::Unavailable, "the server is stopping"}), false);
        queuedAt_ = services::SteadySeconds();
        shared_.Ask(address_, this->shared_from_this());
    }

    /// On a worker's thread.
    Response Handle() {
        if (services::SteadySeconds() - queuedAt_ > longestQueueSeconds) {
            return Response::Of({Outcome::Unavailable, "the server is too busy"});
        }
        auto& message = parser_->get();
        return shared_.handler({
            .method = std::string(message.method_string()),
            .target = std::string(message.target()),
            .authorization = std::string(message[http::field::authorization]),
            .adminKey = std::string(message[std::string(services::api::adminKeyHeader)]),
            .body = std::move(message.body()),
            .address = address_,
        });
    }

    /// From any thread.
    void Answer(Response response) {
        // The connection goes back to its own thread, the only one on which it may end.
        const auto executor = stream_.get_executor();
        asio::post(executor, [self = this->shared_from_this(), response = std::move(response)]() mutable {
            self->shared_.Answered(self->address_);
            self->Write(std::move(response), self->parser_->keep_alive());
        });
    }

    void Write(Response response, bool keepAlive) {
        response_ = {};
        response_.result(response.status);
        response_.set(http::field::content_type, "application/json");
        response_.keep_alive(keepAlive);
        response_.body() = std::move(response.body);
        response_.prepare_payload();
        RestartTimeout(transferTimeout);
        http::async_write(stream_, response_, [self = this->shared_from_this()](beast::error_code error, std::size_t) {
            if (error) return;
            self->response_.keep_alive() ? self->Read() : self->Linger();
        });
    }

    /// Closing with input unread would reset the connection, and the client might never see why it was refused.
    void Linger() {
        buffer_.clear();
        beast::tcp_stream& socket = beast::get_lowest_layer(stream_);
        beast::error_code ignored;
        socket.socket().shutdown(tcp::socket::shutdown_send, ignored);
        socket.async_read_some(buffer_.prepare(readBufferBytes),
                               [self = this->shared_from_this()](beast::error_code error, std::size_t) {
                                   if (!error) self->Linger();
                               });
    }

    Shared& shared_;
    asio::thread_pool& workers_;
    std::string address_;
    Stream stream_;
    beast::flat_buffer buffer_{readBufferBytes};
    std::optional<http::request_parser<http::string_body>> parser_;
    http::response<http::string_body> response_;
    std::optional<std::list<Waiting*>::iterator> waitingAt_;
    double queuedAt_ = 0;
};

std::optional<asio::ssl::context> TlsFor(const HttpServer::Options& options) {
    if (options.certificateFile.empty()) return std::nullopt;
    asio::ssl::context tls(asio::ssl::context::tls_server);
    SSL_CTX* native = tls.native_handle();
    SSL_CTX_set_min_proto_version(native, TLS1_2_VERSION);
    if (SSL_CTX_use_certificate_chain_file(native, options.certificateFile.c_str()) != 1) {
        throw std::runtime_error(options.certificateFile + " is not a readable certificate");
    }
    if (SSL_CTX_use_PrivateKey_file(native, options.keyFile.c_str(), SSL_FILETYPE_PEM) != 1 ||
        SSL_CTX_check_private_key(native) != 1) {
        throw std::runtime_error(options.keyFile + " is not the certificate's key");
    }
    return tls;
}

}  // namespace

class HttpServer::Listener {
public:
    Listener(const Options& options, Handler handler) : shared_{std::move(handler)}, tls_(TlsFor(options)) {
        try {
            acceptor_ = tcp::acceptor(io_, {asio::ip::make_address_v4(options.address), options.port});
        } catch (const boost::system::system_error& error) {
            throw std::runtime_error(
                fmt::format("TCP {}:{}: {}", options.address, options.port, error.code().message()));
        }
        port_ = acceptor_.local_endpoint().port();
        Accept();
        thread_ = std::thread([this] { io_.run(); });
    }

    ~Listener() {
        shared_.stopping = true;
        workers_.join();
        // Behind the answers that the workers have just queued.
        asio::post(io_, [this] { io_.stop(); });
        thread_.join();
        // Before what the waiting connections use ends with the listener.
        shared_.shares.clear();
    }

    std::uint16_t Port() const { return port_; }

private:
    void Accept() {
        acceptor_.async_accept([this](beast::error_code error, tcp::socket socket) {
            if (!error) {
                Admit(std::move(socket));
                return Accept();
            }
            // Most likely out of file descriptors, which trying again at once would not cure.
            pause_.expires_after(100ms);
            pause_.async_wait([this](beast::error_code) { Accept(); });
        });
    }

    void Admit(tcp::socket socket) {
        beast::error_code error;
        const std::string address = socket.remote_endpoint(error).address().to_string();
        if (!error) socket.set_option(tcp::no_delay(true), error);
        if (error || shared_.connections >= maxConnections) return;
        if (const auto known = shared_.connectionsByAddress.find(address);
            known != shared_.connectionsByAddress.end() && known->second >= maxConnectionsPerAddress) {
            // Idle connections never lock their address out: the one that has waited longest makes room.
            const auto waiting = shared_.waitingByAddress.find(address);
            if (waiting == shared_.waitingByAddress.end()) return;
            waiting->second.front()->Close();
        }

        if (tls_) {
            std::make_shared<Connection<TlsStream>>(shared_, workers_, address, std::move(socket), *tls_)->Start();
        } else {
            std::make_shared<Connection<beast::tcp_stream>>(shared_, workers_, address, std::move(socket))->Start();
        }
    }

    // Connections end with `io_` and `workers_`, so what they use is declared before those.
    Shared shared_;
    std::optional<asio::ssl::context> tls_;
    asio::io_context io_;
    asio::thread_pool workers_{workerCount};
    tcp::acceptor acceptor_{io_};
    asio::steady_timer pause_{io_};
    std::uint16_t port_ = 0;
    std::thread thread_;
};

HttpServer::HttpServer(const Options& options, Handler handler)
    : listener_(std::make_unique<Listener>(options, std::move(handler))) {}

HttpServer::~HttpServer() = default;

std::uint16_t HttpServer::Port() const {
    return listener_->Port();
}

}  // namespace server
