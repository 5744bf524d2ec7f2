# Where the application sends its users. The defaults lie in a reserved domain that never resolves.
set(LUMAQUINTREL_SUPPORT_ADDRESS "support@example.invalid" CACHE STRING "The e-mail address of support")
set(LUMAQUINTREL_CHAT_URL "https://example.invalid/chat" CACHE STRING "The invitation to the community chat")
set(LUMAQUINTREL_PRIVACY_URL "https://example.invalid/privacy" CACHE STRING "The privacy notice")

# Where the updater reads of new releases, and the key that signs them (base64, see docs/releasing.md). Without both a
# build has no updates, and sends nothing.
set(LUMAQUINTREL_UPDATE_FEED_URL "" CACHE STRING "The address of the update feed, HTTPS")
set(LUMAQUINTREL_UPDATE_PUBLIC_KEY "" CACHE STRING "The Ed25519 public key that signs releases, in base64")
