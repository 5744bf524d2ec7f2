# Where the application sends its users. The defaults lie in a reserved domain that never resolves.
set(LUMAQUINTREL_SUPPORT_ADDRESS "support@example.invalid" CACHE STRING "The e-mail address of support")
set(LUMAQUINTREL_CHAT_URL "https://example.invalid/chat" CACHE STRING "The invitation to the community chat")
set(LUMAQUINTREL_PRIVACY_URL "https://example.invalid/privacy" CACHE STRING "The privacy notice")
