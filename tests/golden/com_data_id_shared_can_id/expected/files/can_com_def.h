/*
 *  can_com_def.h
 *  <date>
 *  NIRA Version 2.11
 *  <command line>
 */
#ifndef CAN_COM_DEF_H
#define CAN_COM_DEF_H

/* ECU情報 */
/* 電源投入後から初期化完了までの時間(ms) */
#define CAN_ECU_INIT_TIME		(50)

#define CAN_COM_NUM_RCVQUE		(2)				/* 受信キューの数 */
#define CAN_COM_NUM_SNDQUE		(3)				/* 送信キューの数 */
#define CAN_COM_TIME_SNDSTOP	(500)				/* 通信途絶判定時間 */
#define CAN_COM_SND_IVL			(3)				/* COM送信間の確保時間(ms) */

/* イベント-イベント間隔保障時間 */
#define CAN_COM_EVNT_ITV_CNTDATA ((UINT16)(20))	/* カウンタ値 */

/* 全体 */
#define CAN_COM_MAIN_CYCLE		(5)				/* メイン1周期 */

/* API関連 */
#define CAN_COM_NUM_CANID		(4)				/* 送受信CAN-IDの数 */
#define CAN_COM_NUM_SNDDATA		(2)				/* 送信データIDの数 */
#define CAN_COM_NUM_RCVDATA		(4)				/* 受信データIDの数 */

/* COM関連 */
#define CAN_COM_USE_RCVINT		(CAN_TRUE)		/* COMの受信割込み使用 */

/* ノード監視 */
#define gateway				( 0 )
#define meter				( 1 )
#define sensor				( 2 )

#define CAN_COM_OWN_NODE_CANID	((UINT16)(0x012))	/* COM自ノードCAN-ID */
#define CAN_COM_OWN_NODE_IDX	(gateway)		/* COM自ノードコールバックインデックス */

#define CAN_COM_NM_INDIRECT

#endif	/* ! CAN_COM_DEF_H */

