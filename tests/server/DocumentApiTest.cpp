#include "server/DocumentApi.h"

#include <gmock/gmock.h>

#include "services/documents/DocumentJson.h"
#include "services/documents/Sqlite.h"

namespace {

using namespace services;

const std::string ann = "aaaaaaaaaaaaaaaa";
const std::string bob = "bbbbbbbbbbbbbbbb";
const std::string secret(32, 's');

class DocumentApi : public testing::Test {
protected:
    static server::Request From(const std::string& install, std::string_view target, std::string body = "{}") {
        return {"POST", std::string(target), "Bearer " + install + ":" + secret, "", std::move(body), "10.0.0.1"};
    }

    Outcome Send(const server::Request& request) {
        Status status;
        EXPECT_TRUE(json::Decode(api.Handle(request, now).body, status).Ok());
        EXPECT_EQ(status.Ok(), status.reason.empty());
        return status.outcome;
    }

    Outcome Set(const std::string& install, const Path& path, const Table& fields = {},
                WriteMode mode = WriteMode::Set) {
        return Send(From(install, api::write, json::Encode(WriteRequest{mode, path, fields})));
    }

    double now = 0;
    SqlStore store{SqliteFile(":memory:")};
    server::DocumentApi api{store, "the key"};
};

TEST_F(DocumentApi, APlayerHasTheseRightsAndTheAdministratorAll) {
    const struct {
        std::string path;
        bool read, query, write;
    } cases[] = {
        {"UsersFl/1_" + ann, true, false, true},
        {"UsersFl/3_" + ann, true, false, true},
        {"UsersFl/1_" + bob, false, false, false},
        {"UsersFl/1_" + bob + "_" + ann, false, false, false},
        {"UsersFl/1_" + ann + "/Sub/x", false, false, false},
        {"users/Any_Name_" + ann, true, false, false},
        {"users/Name_x" + ann, false, false, false},
        {"UserNames/ANN", true, true, true},
        {"ChatRecords/Ann_pub_Hi", false, false, true},
        {"NewsVer/NewsVerCurr", true, true, false},
        {"TTSum/TTSelection", true, false, false},
        {"TTSum/TTDev", false, false, false},
        {"TTIdent/1", true, true, false},
        {"TTPaths/1_1", true, true, false},
        {"TTResultsFl/AllResultsFl/1/1_Ann_5", true, true, true},
        {"TTResultsFl/AllResultsFl", false, false, false},
        {"Installs/" + ann, false, false, false},
        {"Anything/else", false, false, false},
    };
    for (const auto& test : cases) {
        const Path path = Path::Parse(test.path);
        const std::pair<server::Request, bool> requests[] = {
            {From(ann, api::get, json::Encode(path)), test.read},
            {From(ann, api::find, json::Encode(Query{path.Parent(), "n"})), test.query},
            {From(ann, api::write, json::Encode(WriteRequest{WriteMode::Set, path, {}})), test.write},
        };
        for (auto [request, allowed] : requests) {
            EXPECT_EQ(Send(request), allowed ? Outcome::Ok : Outcome::Denied) << request.target << " " << test.path;
            request.adminKey = "the key";
            EXPECT_EQ(Send(request), Outcome::Ok) << request.target << " " << test.path;
        }
    }
}

TEST_F(DocumentApi, OnlyItsAuthorReplacesANameAResultOrAChatRecord) {
    for (const char* text : {"UserNames/ANN", "TTResultsFl/AllResultsFl/1/r", "ChatRecords/c"}) {
        const Path path = Path::Parse(text);
        EXPECT_EQ(Set(ann, path, {{"n", 1}}), Outcome::Ok);
        EXPECT_EQ(Set(bob, path, {{"n", 2}}), Outcome::Denied);
        EXPECT_EQ(Set(bob, path, {{"n", 2}}, WriteMode::Update), Outcome::Denied);
        EXPECT_EQ(Set(ann, path, {{"n", 3}}), Outcome::Ok);
        EXPECT_EQ(store.Get(path).fields.Int("n"), 3);
    }
    store.Write({WriteMode::Set, {"UserNames", "SEEDED"}, {}});
    EXPECT_EQ(Set(ann, {"UserNames", "SEEDED"}), Outcome::Denied);
}

TEST_F(DocumentApi, AStoredStatusStaysWhileTheRestOfTheWriteGoesThrough) {
    const Path record{"UsersFl", "1_" + ann};
    Set(ann, record, {{"usr_Status", "good"}});
    server::Request bar =
        From(bob, api::write, json::Encode(WriteRequest{WriteMode::Update, record, {{"usr_Status", "barred"}}}));
    bar.adminKey = "the key";
    ASSERT_EQ(Send(bar), Outcome::Ok);

    EXPECT_EQ(Set(ann, record, {{"usr_Status", "good"}, {"n", 1}}, WriteMode::Update), Outcome::Ok);
    EXPECT_EQ(store.Get(record).fields, (Table{{"usr_Status", "barred"}, {"n", 1}}));
    EXPECT_EQ(Set(ann, record, {{"m", 2}}), Outcome::Ok);
    EXPECT_EQ(store.Get(record).fields, (Table{{"usr_Status", "barred"}, {"m", 2}}));
}

TEST_F(DocumentApi, AnInstallIsBoundToItsFirstSecretOfWhichOnlyAHashIsKept) {
    ASSERT_EQ(Send(From(ann, api::ready)), Outcome::Ok);
    EXPECT_THAT(json::Encode(store.Get({"Installs", ann}).fields), testing::Not(testing::HasSubstr(secret)));

    server::DocumentApi restarted(store, "");
    for (const std::string& authorization : {"Bearer " + ann + ":" + std::string(32, 'x'), "Bearer " + ann + ":",
                                             "Bearer x_" + ann + ":" + secret, ann, std::string()}) {
        server::Request request = From(ann, api::ready);
        request.authorization = authorization;
        EXPECT_EQ(Send(request), Outcome::Denied) << authorization;
        EXPECT_EQ(restarted.Handle(request, 0).status, 403U) << authorization;
    }
    server::Request request = From(ann, api::ready);
    EXPECT_EQ(restarted.Handle(request, 0).status, 200U);
    request.adminKey = "the key";
    EXPECT_EQ(restarted.Handle(request, 0).status, 403U) << "a server without a key has no administrator";
}

TEST_F(DocumentApi, MalformedBodiesAreInvalid) {
    const auto withFields = [](const std::string& fields) {
        return R"({"mode":"set","path":"UserNames/A","fields":)" + fields + "}";
    };
    std::string deep;
    for (int i = 0; i < 20'000; ++i) deep += R"({"a":)";
    deep += "1" + std::string(20'000, '}');

    for (const std::string& body : {std::string(), std::string("[]"), withFields("{}").substr(0, 30),
                                    std::string(R"({"mode":"drop","path":"UserNames/A","fields":{}})"), withFields("7"),
                                    withFields(R"({"n":NaN})"), withFields(R"({"n":1e39})"), withFields(R"({"n":[1]})"),
                                    withFields(R"({"n":9223372036854775808})"), withFields(R"({"n":{"$time":"now"}})"),
                                    withFields("{\"t\":\"\xFF\"}"), withFields(deep)}) {
        EXPECT_EQ(Send(From(ann, api::write, body)), Outcome::Invalid) << body.substr(0, 80);
    }
    EXPECT_TRUE(store.Get({"UserNames", "A"}).Missing());
}

TEST_F(DocumentApi, FloodsAndGuessesAreSlowedWithoutHoldingUpOthers) {
    const auto sendUntilSlowed = [&](const server::Request& request) {
        for (int i = 0; i < 1000; ++i) {
            if (Send(request) == Outcome::Unavailable) return true;
        }
        return false;
    };
    EXPECT_TRUE(sendUntilSlowed(From(ann, api::ready)));
    EXPECT_EQ(Send(From(bob, api::ready)), Outcome::Ok);
    now += 1;
    EXPECT_EQ(Send(From(ann, api::ready)), Outcome::Ok);

    server::Request guess = From(ann, api::ready);
    guess.adminKey = "guess";
    EXPECT_TRUE(sendUntilSlowed(guess));
    guess.adminKey = "the key";
    EXPECT_EQ(Send(guess), Outcome::Unavailable);
    guess.address = "10.0.0.2";
    EXPECT_EQ(Send(guess), Outcome::Ok);
}

}  // namespace
