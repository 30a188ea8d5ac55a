/*
 * Runs a private PostgreSQL for tests as a child process. The constructor finds the programs
 * through pg_config, creates the database files in the temporary folder and calls Start(), which
 * waits until connections are accepted. Stop() keeps the files, so a later Start() goes on with
 * the same data.
 */
#include "server/support/PostgresCluster.h"

#include <pwd.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>
#include <thread>

namespace support {

using harness::Process;

PostgresCluster::PostgresCluster() : programs_(Process({"pg_config", "--bindir"}).ReadLine()) {
    // As root, the folder must change hands before initdb runs, since both programs then work in
    // it as that other user.
    if (geteuid() == 0) {
        const passwd* nobody = getpwnam("nobody");
        if (!nobody || chown(folder_.Path().c_str(), nobody->pw_uid, nobody->pw_gid) != 0) {
            throw std::runtime_error("there is no user to run PostgreSQL as");
        }
        user_ = nobody->pw_uid;
    }
    Process init({programs_ + "/initdb", "--pgdata", folder_.Path(), "--username=orvela", "--auth=trust",
                  "--encoding=UTF8", "--no-locale", "--no-sync"},
                 user_);
    if (init.Wait() != 0) throw std::runtime_error("initdb failed: is the package postgresql installed?");
    Start();
}

std::string PostgresCluster::Url() const {
    return "postgres://orvela@/postgres?host=" + folder_.Path().string();
}

void PostgresCluster::Start() {
    process_.emplace(std::vector<std::string>{programs_ + "/postgres", "-D", folder_.Path(), "-k", folder_.Path(),
                                              "--listen_addresses=", "--fsync=off", "--log_min_messages=panic"},
                     user_);
    // Throws at the 600th refusal, after about 30 s of sleeping.
    for (int triesLeft = 600; Process({programs_ + "/pg_isready", "--dbname", Url()}).Wait() != 0;) {
        if (--triesLeft == 0) throw std::runtime_error("PostgreSQL did not start");
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

void PostgresCluster::Stop() {
    if (!process_) return;
    // SIGINT asks PostgreSQL for a fast shutdown, which ends open sessions instead of waiting for
    // clients to leave.
    process_->Signal(SIGINT);
    process_->Wait();
    process_.reset();
}

}  // namespace support
