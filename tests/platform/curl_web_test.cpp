/*
 * Tests the libcurl client against servers on the same machine: redirects, certificates, size
 * limits, headers and timeouts. Requests are sent without blocking and make progress when poll()
 * is called, so the fetch helper sends one and polls until its reply arrives. Tests on
 * certificates start a second server over TLS with a key and certificate made on the spot.
 */
#include "platform/desktop/curl_web.h"

#include <gmock/gmock.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <future>

#include "platform/loopback_server.h"

namespace zubbly {
namespace {

using namespace std::chrono_literals;

// A key and a certificate signed with it, which no authority vouches for.
class SelfSigned {
 public:
  // The subject is also the issuer, which makes the certificate self-signed. Signing comes last
  // because the signature covers all the fields set before it.
  SelfSigned() {
    X509* cert = certificate.get();
    ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
    X509_gmtime_adj(X509_getm_notBefore(cert), 0);
    X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
    X509_set_pubkey(cert, key.get());
    X509_NAME* name = X509_get_subject_name(cert);
    // The name has to match the host in the address, or a client that trusts this certificate
    // would still refuse it.
    const auto host = reinterpret_cast<const unsigned char*>("127.0.0.1");
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, host, -1, -1, 0);
    X509_set_issuer_name(cert, name);
    X509_sign(cert, key.get(), EVP_sha256());
  }

  std::string certificatePem() const {
    const std::unique_ptr<BIO, decltype(&BIO_free)> memory(BIO_new(BIO_s_mem()), BIO_free);
    PEM_write_bio_X509(memory.get(), certificate.get());
    char* text = nullptr;
    const long size = BIO_get_mem_data(memory.get(), &text);
    // The text belongs to the BIO, so it is copied into the string before the BIO is freed.
    return {text, static_cast<std::size_t>(size)};
  }

  std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key{EVP_EC_gen("P-256"), EVP_PKEY_free};
  std::unique_ptr<X509, decltype(&X509_free)> certificate{X509_new(), X509_free};
};

class CurlWebTest : public testing::Test {
 protected:
  CurlWebTest() {
    const auto redirect = [](const auto& request, auto& response) {
      // Status 307 keeps the method, so a client that followed it after a POST would send the body
      // again.
      response.set_redirect(request.get_param_value("to"), 307);
    };
    const auto hello = [](const auto&, auto& response) { response.body = "hello"; };
    server.Get("/hello", hello).Post("/hello", hello);
    server.Get("/moved", redirect).Post("/moved", redirect);
    // Holds the request until the test ends. A promise gives out its future once, so a test can
    // ask for this path a single time.
    server.Get("/slow", [this](const auto&, auto&) { testOver.get_future().wait(); });
    address = server.start();
  }
  // Runs before the members are destroyed, and so releases a waiting handler before the server
  // goes.
  ~CurlWebTest() override { testOver.set_value(); }

  // Has no time limit of its own: it relies on every request ending in a reply or an error.
  WebReply fetch(WebRequest request) {
    std::optional<WebReply> answer;
    web->send(std::move(request), [&](const WebReply& reply) { answer = reply; });
    for (; !answer; std::this_thread::sleep_for(1ms)) web->poll();
    return *answer;
  }

  std::promise<void> testOver;
  LoopbackServer server;
  std::string address;
  std::unique_ptr<Web> web = makeCurlWeb();
};

TEST_F(CurlWebTest, OnlyAGetFollowsARedirectAndOnlyToTheWeb) {
  EXPECT_EQ(fetch({.address = address + "/moved?to=/hello"}).body, "hello");
  // The 307 itself is the reply, which shows that the POST was not repeated elsewhere.
  EXPECT_EQ(fetch({.address = address + "/moved?to=/hello", .postBody = "{}"}).status, 307);
  EXPECT_TRUE(fetch({.address = address + "/moved?to=file:///etc/passwd"}).error);
  EXPECT_TRUE(fetch({.address = "file:///etc/passwd"}).error);
}

TEST_F(CurlWebTest, AServerWhoseCertificateNobodyVouchesForGetsNothing) {
  const SelfSigned credentials;
  SecureLoopbackServer impostor(credentials.certificate.get(), credentials.key.get());
  bool heard = false;
  impostor.Post("/hello", [&](const auto&, auto&) { heard = true; });
  const std::string impostorAddress = impostor.start();

  const WebReply reply = fetch({.address = impostorAddress + "/hello", .postBody = "ticket"});
  EXPECT_THAT(reply.error.value_or(""), testing::HasSubstr("certificate"));
  // The client must give up during the handshake, before the body is sent.
  EXPECT_FALSE(heard);
}

TEST_F(CurlWebTest, WhatBeganOnHttpsIsNeverRedirectedToHttp) {
  const SelfSigned credentials;
  SecureLoopbackServer secure(credentials.certificate.get(), credentials.key.get());
  secure.Get("/hello", [](const auto&, auto& response) { response.body = "hello"; });
  secure.Get("/moved", [](const auto& request, auto& response) {
    response.set_redirect(request.get_param_value("to"), 307);
  });
  bool heard = false;
  server.Get("/plain", [&](const auto&, auto& response) {
    heard = true;
    response.body = "plain";
  });
  const std::string secureAddress = secure.start();
  // This client trusts the test certificate; otherwise the requests would fail on that and say
  // nothing about redirects.
  web = makeCurlWeb(credentials.certificatePem());

  EXPECT_EQ(fetch({.address = secureAddress + "/moved?to=/hello"}).body, "hello");
  EXPECT_TRUE(fetch({.address = secureAddress + "/moved?to=" + address + "/plain"}).error);
  EXPECT_FALSE(heard);
  // The way up, from http to https, is allowed.
  EXPECT_EQ(fetch({.address = address + "/moved?to=" + secureAddress + "/hello"}).body, "hello");
}

TEST_F(CurlWebTest, AReplyBeyondTheLimitIsGivenUp) {
  // The body "hello" has 5 bytes, so a limit of 5 lets it through and 4 does not.
  EXPECT_FALSE(fetch({.address = address + "/hello", .maxReplyBytes = 5}).error);
  EXPECT_TRUE(fetch({.address = address + "/hello", .maxReplyBytes = 4}).error);
}

TEST_F(CurlWebTest, AHeaderCannotSmuggleInAnother) {
  // The line break would end the first header and start a second, so the request must fail.
  EXPECT_TRUE(fetch({.address = address + "/hello", .headers = {"X-A: 1\r\nX-B: 2"}}).error);
}

TEST_F(CurlWebTest, ASlowServerHoldsUpNothingAndTimesOut) {
  std::optional<WebReply> slow;
  web->send({.address = address + "/slow", .timeout = 1500ms},
            [&](const WebReply& reply) { slow = reply; });

  // Polling for this reply also drives the slow request, which must neither delay it nor have
  // ended yet.
  EXPECT_EQ(fetch({.address = address + "/hello"}).body, "hello");
  EXPECT_FALSE(slow);
  for (; !slow; std::this_thread::sleep_for(1ms)) web->poll();
  EXPECT_TRUE(slow->error);
}

}  // namespace
}  // namespace zubbly
